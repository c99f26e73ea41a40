// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>

namespace thor
{

/// A handle to something stored in a container (a listener, an emitter, an affector) that can remove it.
/// It reports not connected once the item is gone, whoever removed it, and never keeps it alive.
class Connection
{
public:
    using Remover = std::function<void()>;

    /// Not connected.
    Connection() = default;

    /// Connected while the container keeps the shared remover of the item.
    explicit Connection(std::weak_ptr<Remover> remover);

    bool isConnected() const;

    /// Removes the item; every copy of this connection then reports not connected. Does nothing when
    /// already disconnected.
    void disconnect();

private:
    std::weak_ptr<Remover> remover;
};

} // namespace thor
