// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ScopedConnection.hpp>

#include <utility>

namespace thor
{

// Ties a connection's life to one owner: moving leaves an empty Connection in the source, whose
// destructor then has nothing to disconnect.
ScopedConnection::ScopedConnection(const Connection& owned)
: connection(owned)
{
}

ScopedConnection::~ScopedConnection() { connection.disconnect(); }

ScopedConnection::ScopedConnection(ScopedConnection&& other) noexcept
: connection(std::exchange(other.connection, Connection()))
{
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept
{
    // Without this test, a self-move would disconnect the very connection it should keep.
    if (this != &other)
    {
        connection.disconnect();
        connection = std::exchange(other.connection, Connection());
    }
    return *this;
}

bool ScopedConnection::isConnected() const { return connection.isConnected(); }

} // namespace thor
