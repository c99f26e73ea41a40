// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/Connection.hpp>

#include <utility>

namespace thor
{

Connection::Connection(std::weak_ptr<Remover> itemRemover)
: remover(std::move(itemRemover))
{
}

bool Connection::isConnected() const { return !remover.expired(); }

void Connection::disconnect()
{
    // The locked copy keeps the remover alive while it erases the entry that owns it.
    if (const std::shared_ptr<Remover> remove = remover.lock())
        (*remove)();
}

} // namespace thor
