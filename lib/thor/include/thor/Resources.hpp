// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/ResourceLoader.hpp>

#include <memory>
#include <sstream>
#include <string>

namespace thor::Resources
{

namespace detail
{
/// True when the path names something that exists but is not a regular file (a directory, a device).
bool isNonRegularFile(const std::string& path);
} // namespace detail

/// A loader calling R::loadFromFile(file, extra...) on a fresh R.
/// Its info is "[FromFile] file", followed by "; extra" for every extra argument.
template <class R, class... Extra>
ResourceLoader<R> fromFile(const std::string& file, Extra... extra)
{
    std::ostringstream info;
    info << "[FromFile] " << file;
    ((info << "; " << extra), ...);

    auto load = [file, extra...]() -> std::unique_ptr<R> {
        // SFML's decoders misbehave on a directory (sound buffers spin forever, shaders throw
        // std::bad_alloc), so anything but a regular file fails here like a missing one.
        if (detail::isNonRegularFile(file))
            return nullptr;
        auto resource = std::make_unique<R>();
        if (!resource->loadFromFile(file, extra...))
            return nullptr;
        return resource;
    };
    return ResourceLoader<R>(load, info.str());
}

} // namespace thor::Resources
