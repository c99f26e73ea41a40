// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ActionContext.hpp>
#include <thor/EventSystem.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Context = thor::ActionContext<std::string>;
using System = thor::EventSystem<Context, std::string>;

// Listeners are chosen by the id alone, so window and event can stay null.
Context contextFor(const std::string& id) { return Context{nullptr, nullptr, id}; }

TEST(EventSystem, TriggerCallsTheListenersOfTheIdInConnectionOrder)
{
    System system;
    std::vector<std::string> calls;
    system.connect("fire", [&calls](const Context& context) { calls.push_back("first " + context.actionId); });
    // A connect0 listener takes no context, but shares one calling order with those added by
    // connect.
    system.connect0("fire", [&calls] { calls.push_back("second"); });
    system.connect0("quit", [&calls] { calls.push_back("quit"); });

    system.triggerEvent(contextFor("fire"));
    // An id without listeners is no error: the trigger just calls nothing.
    system.triggerEvent(contextFor("nobody listens"));

    EXPECT_EQ(calls, (std::vector<std::string>{"first fire", "second"}));
}

TEST(EventSystem, DuplicatesAreCalledTwiceAndADisconnectedListenerNoMore)
{
    System system;
    int calls = 0;
    const auto listener = [&calls] { ++calls; };
    system.connect0("a", listener);
    // Connecting the same listener again adds a second, separate entry with its own connection.
    thor::Connection second = system.connect0("a", listener);

    system.triggerEvent(contextFor("a"));
    EXPECT_EQ(calls, 2);

    second.disconnect();
    system.triggerEvent(contextFor("a"));
    // Only the second entry is gone; the first still runs, so the count goes from 2 to 3.
    EXPECT_EQ(calls, 3);
}

} // namespace
