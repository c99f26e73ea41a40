// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/detail/EventBuffer.hpp>

#include <SfmlSeam.hpp>

#include <SFML/Window/Keyboard.hpp>

#include <memory>

namespace thor
{

namespace detail
{
class ActionNode;
}

/// A rule saying when an input action is active: a key held or pressed, a window event, or either of
/// two such rules. Actions are values.
class Action
{
public:
    enum ActionType
    {
        Hold,        ///< active while the key is down (read from the keyboard, not from events)
        PressOnce,   ///< active once for every key-pressed event of the key
    };

    /// An action without a rule: never active.
    Action() = default;

    explicit Action(sf::Keyboard::Key key, ActionType type = Hold);

    /// Active once for every event of this type.
    explicit Action(seam::EventType type);

    /// Whether the rule holds; fills the result with what it matched.
    bool collect(const detail::EventBuffer& buffer, detail::ActionResult& result) const;

    /// Active when either is; both sides are evaluated, the left side's events come first.
    friend Action operator||(const Action& lhs, const Action& rhs);

private:
    explicit Action(std::shared_ptr<const detail::ActionNode> rule);

    // Nodes never change once built, so copies of an action may share them.
    std::shared_ptr<const detail::ActionNode> node;
};

} // namespace thor
