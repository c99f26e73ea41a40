// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// The player's keys, pressed for real on the test's X display with xdotool.
#include "GameStage.hpp"

#include "entities/Bullet.hpp"

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

// Presses real keys through xdotool and checks what the game's action map and world make of them.
// A HeldKeys object keeps its keys down from its construction to the end of its scope, so a block
// in a test is the time the keys are held. The Input fixture owns an Application; a test either
// calls step() or invokes the callbacks and updates the world separately, to look at the state in
// between. Window events are pushed into the action map by hand.
class HeldKeys
{
public:
    explicit HeldKeys(std::string keyNames)
    : keys(std::move(keyNames))
    {
        press("keydown");
    }
    ~HeldKeys() { press("keyup"); }

    // A copy would send a second keyup on destruction and release keys that the other object still
    // counts as held.
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    void press(const char* action) const
    {
        const std::string command = std::string("xdotool ") + action + " " + keys;
        // A non-zero exit status marks the test as failed without ending it.
        if (std::system(command.c_str()) != 0)
            ADD_FAILURE() << "could not run " << command;
    }

    std::string keys;
};

int cannonBalls(const World& world)
{
    int count = 0;
    for (const auto& [key, entity] : world.entities)
        if (const auto* bullet = dynamic_cast<const Bullet*>(entity.get()))
            count += bullet->kind == BulletKind::CannonBall;
    return count;
}

class Input : public ::testing::Test
{
protected:
    /// One step of the game loop without reading the window's events: the tests push their own.
    void step()
    {
        // The callbacks run before the update so that it uses their input in the same step, and
        // the events are cleared last so that a pushed event counts for one step only.
        app.actions.invokeCallbacks(app.callbacks, &app.window);
        app.world.update(TimeStep);
        app.actions.clearEvents();
    }

    /// A game of its own: the snowmen of its first wave must not outlive the test.
    Application app;
};

TEST_F(Input, BothTurningKeysHeldTurnClockwise)
{
    HeldKeys keys("Left Right");
    app.actions.invokeCallbacks(app.callbacks, &app.window);
    // The two directions do not cancel out: the result is the full clockwise 160, not 0.
    EXPECT_EQ(app.world.wheel.rotationInput, 160.f);
    app.world.update(TimeStep);
    // The update uses up the input, so a held key has to set it anew each step.
    EXPECT_EQ(app.world.wheel.rotationInput, 0.f);
}

TEST_F(Input, LeftAloneTurnsAnticlockwise)
{
    HeldKeys keys("Left");
    app.actions.invokeCallbacks(app.callbacks, &app.window);
    EXPECT_EQ(app.world.wheel.rotationInput, -160.f);
    app.world.update(TimeStep);
}

TEST_F(Input, HeldUpFiresAtOnceAndThenEvery25Steps)
{
    app.world.wheel.cannonCooldown = 0;
    const int before = cannonBalls(app.world);
    HeldKeys keys("Up");
    step();
    EXPECT_EQ(cannonBalls(app.world), before + 1);
    // The first ball came on step 1; steps 2 to 25 fire nothing, and step 26 is the next shot, 25
    // steps later.
    for (int count = 0; count < 24; ++count)
        step();
    EXPECT_EQ(cannonBalls(app.world), before + 1);
    step();
    EXPECT_EQ(cannonBalls(app.world), before + 2);
}

TEST_F(Input, WithoutFocusHeldKeysDoNothingUntilTheFocusComesBack)
{
    app.actions.pushEvent(seam::plainEvent(seam::EventType::LostFocus));
    {
        HeldKeys keys("Right");
        app.actions.invokeCallbacks(app.callbacks, &app.window);
        EXPECT_EQ(app.world.wheel.rotationInput, 0.f);

        // The key has stayed down all along, so regained focus alone must bring the turning back,
        // with no new key press.
        app.actions.pushEvent(seam::plainEvent(seam::EventType::GainedFocus));
        app.actions.invokeCallbacks(app.callbacks, &app.window);
        EXPECT_EQ(app.world.wheel.rotationInput, 160.f);
    }
    app.actions.clearEvents();
    app.world.update(TimeStep);
}

TEST_F(Input, EscapeStillEndsTheGameOnceTheSnowmenHaveWon)
{
    app.world.wheel.health = 0;
    step();
    ASSERT_TRUE(app.world.gameOver);
    ASSERT_TRUE(app.window.isOpen());

    app.actions.pushEvent(seam::keyEvent(seam::EventType::KeyPressed, sf::Keyboard::Key::Escape));
    step();
    EXPECT_FALSE(app.window.isOpen());
}

TEST(InputWithoutFocus, CloseRequestStillQuits)
{
    // An action map of its own, wired like the game's "quit", so that the shared window stays open.
    thor::ActionMap<std::string> actions;
    thor::ActionMap<std::string>::CallbackSystem callbacks;
    actions["quit"] = thor::Action(seam::EventType::Closed) || thor::Action(sf::Keyboard::Key::Escape, thor::Action::PressOnce);
    actions["rotate-r"] = thor::Action(sf::Keyboard::Key::Right, thor::Action::Hold);
    int quits = 0;
    int turns = 0;
    callbacks.connect0("quit", [&quits] { ++quits; });
    callbacks.connect0("rotate-r", [&turns] { ++turns; });

    HeldKeys keys("Right");
    actions.pushEvent(seam::plainEvent(seam::EventType::LostFocus));
    actions.pushEvent(seam::plainEvent(seam::EventType::Closed));
    // One call handles both events: the close request gets through although the focus is lost,
    // while the held key is ignored.
    actions.invokeCallbacks(callbacks, nullptr);

    EXPECT_EQ(quits, 1);
    EXPECT_EQ(turns, 0);
}

} // namespace
