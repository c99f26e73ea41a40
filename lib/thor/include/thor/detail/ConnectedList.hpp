// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Connection.hpp>

#include <iterator>
#include <list>
#include <memory>
#include <utility>

namespace thor::detail
{

/// A list whose items can be removed through the Connection returned when they were added.
/// The list lives on the heap, so moving the owner keeps connections valid.
template <class T>
class ConnectedList
{
public:
    Connection add(T value)
    {
        std::list<Entry>& list = *entries;
        list.push_back(Entry{std::move(value), nullptr});
        const auto position = std::prev(list.end());
        position->remover = std::make_shared<Connection::Remover>([&list, position] { list.erase(position); });
        return Connection(position->remover);
    }

    template <class Function>
    void forEach(Function&& function) const
    {
        for (const Entry& entry : *entries)
            function(entry.value);
    }

    template <class Function>
    void forEach(Function&& function)
    {
        for (Entry& entry : *entries)
            function(entry.value);
    }

    /// Removes every item for which the predicate holds.
    template <class Predicate>
    void removeIf(Predicate&& predicate)
    {
        entries->remove_if([&](Entry& entry) { return predicate(entry.value); });
    }

    void clear() { entries->clear(); }

private:
    struct Entry
    {
        T value;
        std::shared_ptr<Connection::Remover> remover;
    };

    std::unique_ptr<std::list<Entry>> entries = std::make_unique<std::list<Entry>>();
};

} // namespace thor::detail
