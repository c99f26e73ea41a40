// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/BriskoWheel.hpp"

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

namespace
{

// Steps a wheel built without a world and checks its behaviour at the exact step where a rule
// takes effect, such as the speed cap, the stop or a turn in the treasure's blinking. The fixture
// gives each test a fresh wheel. Steps add up within a test, so the order of its calls matters.
constexpr float Tolerance = 1e-3f;

class BriskoWheelTest : public ::testing::Test
{
protected:
    void steps(int count, float input)
    {
        for (int index = 0; index < count; ++index)
        {
            // An update clears the request, so a held key has to be set again before each step.
            wheel.rotationInput = input;
            wheel.update(TimeStep);
        }
    }

    BriskoWheel wheel{GameStage::application()};
};

TEST_F(BriskoWheelTest, HeldKeyAcceleratesToTheCapInThe46thStep)
{
    steps(1, 160.f);
    EXPECT_NEAR(wheel.angularVelocity, 2.667f, Tolerance);
    steps(44, 160.f);
    // 45 gains of about 2.667 come to almost exactly 120; they must still fall short, leaving the
    // cap to the 46th.
    EXPECT_LT(wheel.angularVelocity, 120.f);
    steps(1, 160.f);
    EXPECT_EQ(wheel.angularVelocity, 120.f);
    steps(10, 160.f);
    EXPECT_EQ(wheel.angularVelocity, 120.f);
    EXPECT_EQ(wheel.rotationInput, 0.f) << "the request lasts one step";
}

TEST_F(BriskoWheelTest, ReleasedWheelCoastsAndBriskoStopsInThe49thStep)
{
    steps(46, 160.f);
    ASSERT_FALSE(wheel.isIdle());

    steps(1, 0.f);
    EXPECT_NEAR(wheel.angularVelocity, 120.f * 0.93688f, 1e-2f);
    // Each step keeps about 0.93688 of the speed: 120 is down to about 5.25 after 48 steps and
    // 4.92 after 49, so only the last falls below 5.
    steps(47, 0.f);
    EXPECT_FALSE(wheel.isIdle());
    EXPECT_GE(wheel.angularVelocity, 5.f);
    steps(1, 0.f);
    EXPECT_TRUE(wheel.isIdle());
    EXPECT_EQ(wheel.getHero().getTextureRect(), sf::IntRect({0, 0}, {326, 116})) << "standing frame";
}

TEST_F(BriskoWheelTest, BriskoRunsTheWayTheWheelTurnsAndIsMirroredOnlyForClockwise)
{
    const struct
    {
        float speed;
        float expectedScale;
    } cases[] = {{0.f, 1.f}, {0.001f, -1.f}, {60.f, -1.f}, {-0.001f, 1.f}, {-60.f, 1.f}};
    for (const auto& turning : cases)
    {
        wheel.angularVelocity = turning.speed;
        steps(1, 0.f);
        EXPECT_EQ(wheel.getHero().getScale().x, turning.expectedScale) << "speed " << turning.speed;
    }

    wheel.angularVelocity = 100.f;
    steps(1, 0.f);
    // The frames are stacked 116 px apart, the standing one at 0, so frame n starts at n * 116.
    const int frameTop = seam::rectPosition(wheel.getHero().getTextureRect()).y;
    EXPECT_GE(frameTop, 116) << "running shows one of the frames 1 to 4";
    EXPECT_LE(frameTop, 4 * 116);
}

TEST_F(BriskoWheelTest, LitBulbsFollowHealthWithinZeroToTen)
{
    const struct
    {
        int health;
        int lit;
    } cases[] = {{10, 10}, {7, 7}, {1, 1}, {0, 0}, {-3, 0}, {14, 10}};
    for (const auto& state : cases)
    {
        wheel.health = state.health;
        EXPECT_EQ(wheel.litBulbs(), state.lit) << "health " << state.health;
    }
}

TEST_F(BriskoWheelTest, MuzzleLiesAtTheCannonMouthAlongTheWheelAngle)
{
    EXPECT_EQ(wheel.muzzlePosition(), sf::Vector2f(365.5f, 0.f));
    wheel.setRotation(seam::degrees(90.f));
    EXPECT_NEAR(wheel.muzzlePosition().x, 0.f, Tolerance);
    EXPECT_NEAR(wheel.muzzlePosition().y, 365.5f, Tolerance);
}

TEST_F(BriskoWheelTest, TreasureBlinksInACycleOf104Steps)
{
    int done = 0;
    // Takes step numbers counted from the start of the test, so they must not decrease from call
    // to call.
    const auto alphaAfter = [this, &done](int step) {
        steps(step - done, 0.f);
        done = step;
        return wheel.getTreasure().getColor().a;
    };
    // Alpha gains 5 a step up to 255 in step 51, holds for one step, falls to 0 in step 103 and
    // holds again: 51 + 1 + 51 + 1 = 104.
    EXPECT_EQ(alphaAfter(1), 5);
    EXPECT_EQ(alphaAfter(51), 255);
    EXPECT_EQ(alphaAfter(52), 255);
    EXPECT_EQ(alphaAfter(53), 250);
    EXPECT_EQ(alphaAfter(103), 0);
    EXPECT_EQ(alphaAfter(104), 0);
    EXPECT_EQ(alphaAfter(105), 5);
    EXPECT_EQ(alphaAfter(104 + 51), 255);
}

TEST_F(BriskoWheelTest, CannonCooldownCountsDownToZeroAndStops)
{
    wheel.cannonCooldown = 2;
    steps(1, 0.f);
    EXPECT_EQ(wheel.cannonCooldown, 1);
    steps(5, 0.f);
    EXPECT_EQ(wheel.cannonCooldown, 0);
}

} // namespace
