// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Connection.hpp>
#include <thor/detail/ConnectedList.hpp>

#include <functional>
#include <map>
#include <utility>

namespace thor
{

/// Calls the listeners registered for an event's id. The id of an event is what getEventId(event) returns.
template <class Event, class EventId>
class EventSystem
{
public:
    using Listener = std::function<void(const Event&)>;

    /// Calls every listener of the event's id, in the order they were connected.
    /// Listeners must not connect or disconnect listeners while they run.
    void triggerEvent(const Event& event) const
    {
        auto found = listeners.find(getEventId(event));
        if (found != listeners.end())
            found->second.forEach([&event](const Listener& listener) { listener(event); });
    }

    /// Registers a listener that receives the event.
    Connection connect(const EventId& id, Listener listener) { return listeners[id].add(std::move(listener)); }

    /// Registers a listener that ignores the event.
    Connection connect0(const EventId& id, std::function<void()> listener)
    {
        return connect(id, [call = std::move(listener)](const Event&) { call(); });
    }

private:
    std::map<EventId, detail::ConnectedList<Listener>> listeners;
};

} // namespace thor
