// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace thor
{

/// Knows how to create one resource, and describes where it comes from for error messages.
template <class R>
class ResourceLoader
{
public:
    using LoadFunction = std::function<std::unique_ptr<R>()>;

    ResourceLoader(LoadFunction load, std::string info)
    : loadFunction(std::move(load))
    , information(std::move(info))
    {
    }

    /// Creates the resource; returns nullptr when it cannot be loaded.
    std::unique_ptr<R> load() const { return loadFunction(); }

    /// The source description, such as "[FromFile] Assets/Texture/Cannon.png".
    const std::string& getInfo() const { return information; }

private:
    LoadFunction loadFunction;
    std::string information;
};

} // namespace thor
