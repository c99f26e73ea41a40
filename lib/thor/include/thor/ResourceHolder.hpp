// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/ResourceExceptions.hpp>
#include <thor/ResourceLoader.hpp>
#include <thor/Resources.hpp>

#include <map>
#include <memory>

namespace thor
{

/// Owns resources of type R under ids of type I. References it hands out stay valid as long as the
/// holder lives; storing other ids never moves them.
template <class R, class I>
class ResourceHolder
{
public:
    /// Loads the resource for a new id and returns it.
    /// Throws ResourceLoadingException when the loader fails (nothing is stored then), and
    /// ResourceAccessException for an id already held (the loader is not run).
    R& acquire(const I& id, const ResourceLoader<R>& how)
    {
        if (resources.count(id) != 0)
            throw ResourceAccessException("Failed to load resource, ID already stored in ResourceHolder");

        std::unique_ptr<R> resource = how.load();
        if (!resource)
            throw ResourceLoadingException("Failed to load resource \"" + how.getInfo() + "\"");
        return *resources.emplace(id, std::move(resource)).first->second;
    }

    /// The resource of the id; throws ResourceAccessException if it is not held.
    R& operator[](const I& id) { return *find(id); }
    const R& operator[](const I& id) const { return *find(id); }

private:
    const std::unique_ptr<R>& find(const I& id) const
    {
        auto found = resources.find(id);
        if (found == resources.end())
            throw ResourceAccessException("Failed to access resource, ID not currently stored in ResourceHolder");
        return found->second;
    }

    std::map<I, std::unique_ptr<R>> resources;
};

} // namespace thor
