// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ActionMap.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Map = thor::ActionMap<std::string>;

// Value-initialising the event leaves no stray data behind. The key member of sf::Event's union is
// meaningful only for KeyPressed and KeyReleased, so type must be one of those two; other events
// go through plainEvent.
sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code)
{
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    return event;
}

sf::Event plainEvent(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}

// Records "id:what" for every listener call, where what names the event delivered.
class Recorder
{
public:
    // Each listener holds this recorder's address, so the recorder must neither move nor be
    // destroyed while the system can still trigger events. Ids not listed here leave no trace in
    // calls.
    explicit Recorder(Map::CallbackSystem& system, const std::vector<std::string>& ids)
    {
        for (const std::string& id : ids)
            system.connect(id, [this](const thor::ActionContext<std::string>& context) { record(context); });
    }

    std::vector<std::string> calls;

private:
    // The pointer is tested before the type is read, so a context without an event is recorded as
    // "held", and so is an event of any type other than Closed or KeyPressed.
    void record(const thor::ActionContext<std::string>& context)
    {
        std::string what = "held";
        if (context.event && context.event->type == sf::Event::Closed)
            what = "closed";
        else if (context.event && context.event->type == sf::Event::KeyPressed)
            what = "press" + std::to_string(context.event->key.code);
        calls.push_back(context.actionId + ":" + what);
    }
};

TEST(ActionMap, CallbacksVisitActionsInNameOrderOncePerMatchingEvent)
{
    Map map;
    Map::CallbackSystem system;
    // Either side triggers "quit" on its own, and the listener tells them apart by the event in
    // its context.
    map["quit"] = thor::Action(sf::Event::Closed) || thor::Action(sf::Keyboard::Escape, thor::Action::PressOnce);
    map["fire"] = thor::Action(sf::Keyboard::Space, thor::Action::PressOnce);
    // Both sides match the same Closed event and each match counts, so the single event pushed
    // below gives two calls.
    map["both"] = thor::Action(sf::Event::Closed) || thor::Action(sf::Event::Closed);
    Recorder recorder(system, {"both", "fire", "quit"});

    map.pushEvent(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Space));
    // The repeated press is not merged with the first: two equal events in the buffer give two
    // "fire" calls.
    map.pushEvent(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Space));
    map.pushEvent(plainEvent(sf::Event::Closed));
    map.pushEvent(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Escape));
    map.invokeCallbacks(system, nullptr);

    const std::string space = "press" + std::to_string(sf::Keyboard::Space);
    const std::string escape = "press" + std::to_string(sf::Keyboard::Escape);
    // The ids come out sorted, although they were assigned as quit, fire, both and the first event
    // pushed was for "fire".
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"both:closed", "both:closed", "fire:" + space, "fire:" + space,
                                                        "quit:closed", "quit:" + escape}));
}

TEST(ActionMap, ClearedEventsTriggerNothingMore)
{
    Map map;
    Map::CallbackSystem system;
    map["quit"] = thor::Action(sf::Event::Closed);
    Recorder recorder(system, {"quit"});
    map.pushEvent(plainEvent(sf::Event::Closed));
    map.invokeCallbacks(system, nullptr);
    // Nothing was pushed in between, so this second call comes from the same stored event.
    map.invokeCallbacks(system, nullptr);
    EXPECT_EQ(recorder.calls.size(), 2u) << "an event stays until the buffer is cleared";

    map.clearEvents();
    map.invokeCallbacks(system, nullptr);
    EXPECT_EQ(recorder.calls.size(), 2u);
}

TEST(ActionMap, KeyPressesMatchOnlyTheirKeyAndUnassignedActionsNothing)
{
    Map map;
    Map::CallbackSystem system;
    map["press"] = thor::Action(sf::Keyboard::Escape, thor::Action::PressOnce);
    // Naming the id is enough to create its entry; with no action assigned, its connected listener
    // must stay silent.
    map["unassigned"];
    Recorder recorder(system, {"press", "unassigned"});

    // Right event type but wrong key, then right key but wrong type: each misses on one point
    // only.
    map.pushEvent(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Enter));
    map.pushEvent(keyEvent(sf::Event::KeyReleased, sf::Keyboard::Escape));
    map.invokeCallbacks(system, nullptr);

    EXPECT_TRUE(recorder.calls.empty());
}

TEST(ActionMap, ContextCarriesTheWindowGiven)
{
    Map map;
    Map::CallbackSystem system;
    map["quit"] = thor::Action(sf::Event::Closed);
    // Both start as null, so the checks at the end can only pass if the listener ran and got the
    // values.
    sf::Window* seen = nullptr;
    const sf::Event* event = nullptr;
    system.connect("quit", [&](const thor::ActionContext<std::string>& context) {
        seen = context.window;
        event = context.event;
    });
    // Only the address travels, never dereferenced: any address will do, while a real sf::Window would
    // want a display even unopened.
    auto* const window = reinterpret_cast<sf::Window*>(&map);

    map.pushEvent(plainEvent(sf::Event::Closed));
    map.invokeCallbacks(system, window);

    EXPECT_EQ(seen, window);
    ASSERT_NE(event, nullptr);
}

} // namespace
