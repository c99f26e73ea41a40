// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/ResourceLoader.hpp>

#include <SfmlSeam.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

namespace thor::Resources
{

namespace detail
{
/// True when the path names something that exists but is not a regular file (a directory, a device).
bool isNonRegularFile(const std::string& path);

/// An extra argument as the info writes it: an enumeration (a shader's type) by its number.
template <class T>
decltype(auto) printable(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(value);
    else
        return (value);
}
} // namespace detail

/// A loader calling R::loadFromFile(file, extra...) on a fresh R (a font opens its file).
/// Its info is "[FromFile] file", followed by "; extra" for every extra argument.
template <class R, class... Extra>
ResourceLoader<R> fromFile(const std::string& file, Extra... extra)
{
    std::ostringstream info;
    info << "[FromFile] " << file;
    ((info << "; " << detail::printable(extra)), ...);

    auto load = [file, extra...]() -> std::unique_ptr<R> {
        // SFML's decoders misbehave on a directory (sound buffers spin forever, shaders throw
        // std::bad_alloc), so anything but a regular file fails here like a missing one.
        if (detail::isNonRegularFile(file))
            return nullptr;
        auto resource = std::make_unique<R>();
        if (!seam::loadFromFile(*resource, file, extra...))
            return nullptr;
        return resource;
    };
    return ResourceLoader<R>(load, info.str());
}

} // namespace thor::Resources
