// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/Resources.hpp>

#include <filesystem>
#include <system_error>

namespace thor::Resources::detail
{

// Asks through the overload that reports errors in a code instead of throwing; a missing path
// gives false, which leaves loadFromFile to fail on it.
bool isNonRegularFile(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

} // namespace thor::Resources::detail
