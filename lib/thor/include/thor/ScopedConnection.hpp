// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Connection.hpp>

namespace thor
{

/// Owns a connection: disconnects it when destroyed or when given another one. Movable, not copyable,
/// so that exactly one owner ends the connection.
class ScopedConnection
{
public:
    /// Owns nothing.
    ScopedConnection() = default;

    explicit ScopedConnection(const Connection& connection);
    ~ScopedConnection();

    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept;
    /// Disconnects the connection owned so far, then takes over the other's.
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;

    bool isConnected() const;

private:
    Connection connection;
};

} // namespace thor
