// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/Action.hpp>

#include <utility>

namespace thor
{
namespace detail
{

// Decides whether an input action is active by evaluating a small tree of rules against the
// current frame's events and the live keyboard. Action::collect passes the buffer and the result
// to the root node, and each node returns whether it matched while adding its matches to that
// shared result. Nodes are held through shared pointers to const, so combined actions can share
// subtrees with the actions they came from.
class ActionNode
{
public:
    virtual ~ActionNode() = default;
    virtual bool collect(const EventBuffer& buffer, ActionResult& result) const = 0;
};

namespace
{

class HeldKeyNode : public ActionNode
{
public:
    explicit HeldKeyNode(sf::Keyboard::Key heldKey)
    : key(heldKey)
    {
    }

    bool collect(const EventBuffer& buffer, ActionResult& result) const override
    {
        // The flag is tested first because isKeyPressed reads the keyboard itself, whichever
        // window has the focus.
        if (!buffer.realtimeEnabled || !sf::Keyboard::isKeyPressed(key))
            return false;
        ++result.realtimeHits;
        return true;
    }

private:
    sf::Keyboard::Key key;
};

class EventNode : public ActionNode
{
public:
    explicit EventNode(seam::EventType eventType, bool matchKey = false,
                       sf::Keyboard::Key eventKey = sf::Keyboard::Key::Unknown)
    : type(eventType)
    , checksKey(matchKey)
    , key(eventKey)
    {
    }

    bool collect(const EventBuffer& buffer, ActionResult& result) const override
    {
        bool matched = false;
        for (const sf::Event& event : buffer.events)
        {
            if (matches(event))
            {
                // Stores a pointer into buffer.events, so the result is valid only while that
                // vector is left unchanged.
                result.events.push_back(&event);
                matched = true;
            }
        }
        return matched;
    }

private:
    bool matches(const sf::Event& event) const
    {
        // The key is read only once the type has matched, and only for rules that ask for one.
        return seam::typeOf(event) == type && (!checksKey || seam::keyOf(event) == key);
    }

    seam::EventType type;
    bool checksKey;
    sf::Keyboard::Key key;
};

class OrNode : public ActionNode
{
public:
    OrNode(std::shared_ptr<const ActionNode> left, std::shared_ptr<const ActionNode> right)
    : lhs(std::move(left))
    , rhs(std::move(right))
    {
    }

    bool collect(const EventBuffer& buffer, ActionResult& result) const override
    {
        // Both sides are evaluated before the || so that a match on the left doesn't keep the
        // right side's events and held keys out of the result.
        const bool leftActive = lhs->collect(buffer, result);
        const bool rightActive = rhs->collect(buffer, result);
        return leftActive || rightActive;
    }

private:
    std::shared_ptr<const ActionNode> lhs;
    std::shared_ptr<const ActionNode> rhs;
};

class NeverNode : public ActionNode
{
public:
    bool collect(const EventBuffer&, ActionResult&) const override { return false; }
};

std::shared_ptr<const ActionNode> keyNode(sf::Keyboard::Key key, Action::ActionType type)
{
    if (type == Action::PressOnce)
        return std::make_shared<EventNode>(seam::EventType::KeyPressed, true, key);
    return std::make_shared<HeldKeyNode>(key);
}

} // namespace
} // namespace detail

Action::Action(sf::Keyboard::Key key, ActionType type)
: node(detail::keyNode(key, type))
{
}

Action::Action(seam::EventType type)
: node(std::make_shared<detail::EventNode>(type))
{
}

Action::Action(std::shared_ptr<const detail::ActionNode> rule)
: node(std::move(rule))
{
}

bool Action::collect(const detail::EventBuffer& buffer, detail::ActionResult& result) const
{
    // An action that was never given a rule is simply never active.
    return node && node->collect(buffer, result);
}

namespace
{
// Replaces a null rule with a shared node that never matches, since OrNode calls both children
// without a null check.
std::shared_ptr<const detail::ActionNode> ruleOf(const std::shared_ptr<const detail::ActionNode>& node)
{
    static const auto never = std::make_shared<detail::NeverNode>();
    return node ? node : never;
}
} // namespace

// Chaining nests to the left: a || b || c becomes Or(Or(a, b), c).
Action operator||(const Action& lhs, const Action& rhs)
{
    return Action(std::make_shared<detail::OrNode>(ruleOf(lhs.node), ruleOf(rhs.node)));
}

} // namespace thor
