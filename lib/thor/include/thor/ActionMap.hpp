// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Action.hpp>
#include <thor/ActionContext.hpp>
#include <thor/EventSystem.hpp>
#include <thor/detail/EventBuffer.hpp>

#include <SfmlSeam.hpp>

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

#include <map>
#include <optional>

namespace thor
{

/// Named input actions, evaluated against the window events buffered since the last update.
template <class ActionId>
class ActionMap
{
public:
    using CallbackSystem = EventSystem<ActionContext<ActionId>, ActionId>;

    /// The action of the id, created without a rule (never active) if it is new.
    Action& operator[](const ActionId& id) { return actions[id]; }

    /// Replaces the buffered events with every event pending in the window.
    void update(sf::Window& window)
    {
        clearEvents();
        while (const std::optional<sf::Event> event = seam::pollEvent(window))
            pushEvent(*event);
    }

    /// Buffers an event. Losing the focus switches held keys off until the focus comes back.
    void pushEvent(const sf::Event& event)
    {
        const seam::EventType type = seam::typeOf(event);
        if (type == seam::EventType::LostFocus)
            buffer.realtimeEnabled = false;
        else if (type == seam::EventType::GainedFocus)
            buffer.realtimeEnabled = true;
        buffer.events.push_back(event);
    }

    /// Forgets the buffered events; the focus state stays.
    void clearEvents() { buffer.events.clear(); }

    /// Triggers the listeners of every active action, visiting the ids in ascending order: once per
    /// matched event, or once (without event) for an action active only through held keys.
    void invokeCallbacks(CallbackSystem& system, sf::Window* window) const
    {
        for (const auto& [id, action] : actions)
        {
            detail::ActionResult result;
            if (!action.collect(buffer, result))
                continue;
            for (const sf::Event* event : result.events)
                system.triggerEvent(ActionContext<ActionId>{window, event, id});
            if (result.events.empty() && result.realtimeHits > 0)
                system.triggerEvent(ActionContext<ActionId>{window, nullptr, id});
        }
    }

private:
    std::map<ActionId, Action> actions;
    detail::EventBuffer buffer;
};

} // namespace thor
