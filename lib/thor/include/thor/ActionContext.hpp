// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>

namespace thor
{

/// What a listener of an action learns about the activation.
template <class ActionId>
struct ActionContext
{
    sf::Window* window;     ///< the window given to ActionMap::invokeCallbacks(), may be null
    const sf::Event* event; ///< the matching event, valid during the call; null for a held key
    ActionId actionId;      ///< the id of the action
};

template <class ActionId>
const ActionId& getEventId(const ActionContext<ActionId>& context)
{
    return context.actionId;
}

} // namespace thor
