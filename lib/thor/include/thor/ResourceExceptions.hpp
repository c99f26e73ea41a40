// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace thor
{

/// Thrown when a loader fails to produce its resource; what() names the loader's source.
class ResourceLoadingException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Thrown when a holder is asked for an id it does not hold, or to store an id it already holds.
class ResourceAccessException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace thor
