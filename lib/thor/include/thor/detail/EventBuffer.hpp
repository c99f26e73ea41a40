// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/Window/Event.hpp>

#include <vector>

namespace thor::detail
{

/// The window events of the current frame and whether held keys count (they do not while the window
/// has lost the focus).
struct EventBuffer
{
    std::vector<sf::Event> events;
    bool realtimeEnabled = true;
};

/// What an action matched: the events in delivery order, and how many held keys are down.
struct ActionResult
{
    std::vector<const sf::Event*> events;
    unsigned int realtimeHits = 0;
};

} // namespace thor::detail
