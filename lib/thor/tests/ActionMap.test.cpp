// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ActionMap.hpp>

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Map = thor::ActionMap<std::string>;

// Gives the key's numeric enum value, not a readable name, so expected strings have to be built
// through this function as well.
std::string keyName(sf::Keyboard::Key key) { return std::to_string(static_cast<int>(key)); }

// Records "id:what" for every listener call, where what names the event delivered.
class Recorder
{
public:
    // Connects one listener per id, and an action whose id is not listed leaves no trace in calls.
    // The listeners capture this, so the recorder must stay at the same address and outlive every
    // invokeCallbacks on the system.
    explicit Recorder(Map::CallbackSystem& system, const std::vector<std::string>& ids)
    {
        for (const std::string& id : ids)
            system.connect(id, [this](const thor::ActionContext<std::string>& context) { record(context); });
    }

    std::vector<std::string> calls;

private:
    void record(const thor::ActionContext<std::string>& context)
    {
        // Stays "held" when the context has no event, and also for event types not told apart
        // below, such as a key release.
        std::string what = "held";
        if (context.event && seam::typeOf(*context.event) == seam::EventType::Closed)
            what = "closed";
        else if (context.event && seam::typeOf(*context.event) == seam::EventType::KeyPressed)
            what = "press" + keyName(seam::keyOf(*context.event));
        calls.push_back(context.actionId + ":" + what);
    }
};

TEST(ActionMap, CallbacksVisitActionsInNameOrderOncePerMatchingEvent)
{
    Map map;
    Map::CallbackSystem system;
    // Assigned in the order quit, fire, both, so that the alphabetical order expected below cannot
    // come from insertion order.
    map["quit"] = thor::Action(seam::EventType::Closed) || thor::Action(sf::Keyboard::Key::Escape, thor::Action::PressOnce);
    map["fire"] = thor::Action(sf::Keyboard::Key::Space, thor::Action::PressOnce);
    // The same condition twice: the single Closed event pushed below is reported once per operand,
    // hence two "both:closed" entries.
    map["both"] = thor::Action(seam::EventType::Closed) || thor::Action(seam::EventType::Closed);
    Recorder recorder(system, {"both", "fire", "quit"});

    // Two presses in one buffer must give two calls, although the action is PressOnce.
    map.pushEvent(seam::keyEvent(seam::EventType::KeyPressed, sf::Keyboard::Key::Space));
    map.pushEvent(seam::keyEvent(seam::EventType::KeyPressed, sf::Keyboard::Key::Space));
    map.pushEvent(seam::plainEvent(seam::EventType::Closed));
    map.pushEvent(seam::keyEvent(seam::EventType::KeyPressed, sf::Keyboard::Key::Escape));
    map.invokeCallbacks(system, nullptr);

    const std::string space = "press" + keyName(sf::Keyboard::Key::Space);
    const std::string escape = "press" + keyName(sf::Keyboard::Key::Escape);
    // Calls are grouped by action name first; within "fire" and "quit" there is one entry for each
    // matching event.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"both:closed", "both:closed", "fire:" + space, "fire:" + space,
                                                        "quit:closed", "quit:" + escape}));
}

TEST(ActionMap, ClearedEventsTriggerNothingMore)
{
    Map map;
    Map::CallbackSystem system;
    map["quit"] = thor::Action(seam::EventType::Closed);
    Recorder recorder(system, {"quit"});
    map.pushEvent(seam::plainEvent(seam::EventType::Closed));
    map.invokeCallbacks(system, nullptr);
    map.invokeCallbacks(system, nullptr);
    EXPECT_EQ(recorder.calls.size(), 2u) << "an event stays until the buffer is cleared";

    map.clearEvents();
    map.invokeCallbacks(system, nullptr);
    // The count is cumulative, so still 2 means that the third invocation added no call.
    EXPECT_EQ(recorder.calls.size(), 2u);
}

TEST(ActionMap, KeyPressesMatchOnlyTheirKeyAndUnassignedActionsNothing)
{
    Map map;
    Map::CallbackSystem system;
    map["press"] = thor::Action(sf::Keyboard::Key::Escape, thor::Action::PressOnce);
    // Indexing alone creates the entry; no action is ever assigned to it.
    map["unassigned"];
    Recorder recorder(system, {"press", "unassigned"});

    // One near miss each way: the right event type with the wrong key, then the right key with the
    // wrong event type.
    map.pushEvent(seam::keyEvent(seam::EventType::KeyPressed, sf::Keyboard::Key::Enter));
    map.pushEvent(seam::keyEvent(seam::EventType::KeyReleased, sf::Keyboard::Key::Escape));
    map.invokeCallbacks(system, nullptr);

    EXPECT_TRUE(recorder.calls.empty());
}

TEST(ActionMap, ContextCarriesTheWindowGiven)
{
    Map map;
    Map::CallbackSystem system;
    map["quit"] = thor::Action(seam::EventType::Closed);
    // Both start as null, so the checks at the end also fail if the listener never runs.
    sf::Window* seen = nullptr;
    const sf::Event* event = nullptr;
    system.connect("quit", [&](const thor::ActionContext<std::string>& context) {
        seen = context.window;
        event = context.event;
    });
    // Only the address travels, never dereferenced: any address will do, while a real sf::Window would
    // want a display even unopened.
    auto* const window = reinterpret_cast<sf::Window*>(&map);

    map.pushEvent(seam::plainEvent(seam::EventType::Closed));
    map.invokeCallbacks(system, window);

    EXPECT_EQ(seen, window);
    ASSERT_NE(event, nullptr);
}

} // namespace
