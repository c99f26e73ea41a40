// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/EntitySled.hpp"
#include "world/Geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{

class EntitySledTest : public ::testing::Test
{
protected:
    void hold(std::set<sf::Keyboard::Key> keys)
    {
        sled.isKeyPressed = [keys](sf::Keyboard::Key key) { return keys.count(key) > 0; };
    }

    /// Runs sled updates, advancing the world's step count as the world would.
    void fly(int steps)
    {
        for (int step = 0; step < steps; ++step)
        {
            sled.update(TimeStep);
            ++stage.world.stepCount;
        }
    }

    void placeAt(sf::Vector2f position, sf::Vector2f velocity)
    {
        sled.setPosition(position);
        sled.velocity = velocity;
    }

    GameStage stage;
    EntitySled& sled = stage.sled();
};

TEST_F(EntitySledTest, HeldKeysApproachTopSpeedAndTopTurningRate)
{
    EXPECT_EQ(EntitySled::current, &sled);
    placeAt({-740.f, -400.f}, {0.f, 0.f}); // room to speed up before the right border
    sled.heading = 0.f;
    hold({sf::Keyboard::Key::W});
    fly(1);
    EXPECT_NEAR(sled.velocity.x, 0.3f, 1e-6f);
    fly(170);
    EXPECT_NEAR(length(sled.velocity), 7.5f, 0.01f);

    hold({sf::Keyboard::Key::D});
    fly(300);
    EXPECT_NEAR(sled.angularVelocity, 5.f, 1e-3f);
    EXPECT_GT(sled.heading, 360.f) << "the heading is never wrapped";
    hold({sf::Keyboard::Key::A});
    fly(300);
    EXPECT_NEAR(sled.angularVelocity, -5.f, 1e-3f);
}

struct BounceCase
{
    const char* name;
    sf::Vector2f position;
    sf::Vector2f velocity;
    sf::Vector2f velocityAfter; ///< after the damping of 0.96
    sf::Vector2f positionAfter;
    int bounceSounds;
};

class EntitySledBounce : public EntitySledTest, public ::testing::WithParamInterface<BounceCase>
{
};

TEST_P(EntitySledBounce, OnlyMotionTowardsTheObstacleIsTurnedRound)
{
    const BounceCase bounce = GetParam();
    hold({});
    placeAt(bounce.position, bounce.velocity);
    fly(1);
    EXPECT_NEAR(sled.velocity.x, bounce.velocityAfter.x, 1e-4f);
    EXPECT_NEAR(sled.velocity.y, bounce.velocityAfter.y, 1e-4f);
    EXPECT_EQ(stage.sounds.count(SoundId::SledBounce), bounce.bounceSounds);
    // The wheel leaves the new position alone; a border puts the sled back on it.
    EXPECT_NEAR(sled.getPosition().x, bounce.positionAfter.x, 1e-4f);
    EXPECT_NEAR(sled.getPosition().y, bounce.positionAfter.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, EntitySledBounce,
    ::testing::Values(
        BounceCase{"IntoTheWheel", {0.f, -305.f}, {0.f, 10.f}, {0.f, -9.6f}, {0.f, -295.4f}, 1},
        BounceCase{"OutOfTheWheel", {0.f, -200.f}, {0.f, -5.f}, {0.f, -4.8f}, {0.f, -204.8f}, 0},
        BounceCase{"AlongTheRimOutside", {0.f, -310.f}, {5.f, 0.f}, {4.8f, 0.f}, {4.8f, -310.f}, 0},
        BounceCase{"IntoTheRightBorder", {749.f, -300.f}, {5.f, 0.f}, {-4.8f, 0.f}, {750.f, -300.f}, 1},
        BounceCase{"BackFromBeyondTheRightBorder", {760.f, -300.f}, {-5.f, 0.f}, {-4.8f, 0.f}, {755.2f, -300.f}, 0},
        BounceCase{"IntoTheLeftBorder", {-749.f, -300.f}, {-5.f, 0.f}, {4.8f, 0.f}, {-750.f, -300.f}, 1},
        BounceCase{"IntoTheTopBorder", {0.f, -519.f}, {0.f, -5.f}, {0.f, 4.8f}, {0.f, -520.f}, 1},
        BounceCase{"IntoTheBottomBorder", {0.f, 519.f}, {0.f, 5.f}, {0.f, -4.8f}, {0.f, 520.f}, 1},
        BounceCase{"IntoACorner", {749.f, 519.f}, {5.f, 5.f}, {-4.8f, -4.8f}, {750.f, 520.f}, 2},
        // Held there by thrust, the sled meets an obstacle again and again, too softly to be heard.
        BounceCase{"SoftlyIntoTheTopBorder", {0.f, -520.f}, {0.f, -1.f}, {0.f, 0.96f}, {0.f, -520.f}, 0},
        BounceCase{"JustHardEnoughIntoTheTopBorder", {0.f, -520.f}, {0.f, -1.05f}, {0.f, 1.008f}, {0.f, -520.f}, 1},
        BounceCase{"SoftlyIntoTheWheel", {0.f, -300.1f}, {0.f, 0.3f}, {0.f, -0.288f}, {0.f, -299.812f}, 0}),
    CaseName());

struct OutwardFlight
{
    const char* name;
    sf::Vector2f start;
    float heading;
    std::set<sf::Keyboard::Key> keys;
};

class EntitySledAgainstTheBorders : public EntitySledTest, public ::testing::WithParamInterface<OutwardFlight>
{
};

// Thrust held outwards outruns the damped velocity after each bounce; unless a bounce also put the
// sled back, it crept past the border and left the world for good.
TEST_P(EntitySledAgainstTheBorders, KeysHeldForMinutesNeverTakeTheSledOut)
{
    const OutwardFlight flight = GetParam();
    stage.world.gameOver = true; // no snowmen: only the sled matters here
    placeAt(flight.start, {0.f, 0.f});
    sled.heading = flight.heading;
    hold(flight.keys);
    for (int step = 0; step < 10000; ++step)
    {
        stage.step();
        const sf::Vector2f position = sled.getPosition();
        ASSERT_TRUE(std::abs(position.x) <= 750.f && std::abs(position.y) <= 520.f)
            << "at (" << position.x << ", " << position.y << ") in step " << step;
    }
    ASSERT_EQ(countOf<EntitySled>(stage.world), 1);
    ASSERT_EQ(EntitySled::current, &sled);
    EXPECT_GT(stage.sounds.count(SoundId::SledBounce), 0) << "the sled never met a border";
    // A few rebounds, ever softer, and then silence while it rests against the border.
    EXPECT_LT(stage.sounds.count(SoundId::SledBounce), 20);

    // Still flying and building: over the ring band, S builds a tile.
    hold({sf::Keyboard::Key::S});
    placeAt({0.f, -400.f}, {0.f, 0.f});
    sled.buildCooldown = 0;
    stage.step();
    EXPECT_EQ(stage.world.segmentRing.health(*stage.world.segmentRing.hitTest({0.f, -400.f})), 1);
}

INSTANTIATE_TEST_SUITE_P(
    HeldKeys, EntitySledAgainstTheBorders,
    // Circling, the sled turns on a circle of about 86 px, so those flights start near a border.
    ::testing::Values(OutwardFlight{"UpIntoTheTop", {0.f, -400.f}, -90.f, {sf::Keyboard::Key::W}},
                      OutwardFlight{"RightIntoTheSide", {0.f, -400.f}, 0.f, {sf::Keyboard::Key::W}},
                      OutwardFlight{"DownIntoTheBottom", {600.f, 0.f}, 90.f, {sf::Keyboard::Key::W}},
                      OutwardFlight{"LeftIntoTheSide", {0.f, -400.f}, 180.f, {sf::Keyboard::Key::W}},
                      OutwardFlight{"IntoTheTopRightCorner", {0.f, -400.f}, -45.f, {sf::Keyboard::Key::W}},
                      OutwardFlight{"IntoTheBottomLeftCorner", {-600.f, 0.f}, 135.f, {sf::Keyboard::Key::W}},
                      OutwardFlight{"CirclingAnticlockwiseAtTheTop", {0.f, -480.f}, -90.f, {sf::Keyboard::Key::W, sf::Keyboard::Key::A}},
                      OutwardFlight{"CirclingAnticlockwiseAtTheRight", {700.f, -300.f}, 0.f, {sf::Keyboard::Key::W, sf::Keyboard::Key::A}},
                      OutwardFlight{"CirclingClockwiseAtTheTop", {0.f, -480.f}, -90.f, {sf::Keyboard::Key::W, sf::Keyboard::Key::D}},
                      OutwardFlight{"CirclingClockwiseAtTheLeft", {-700.f, -300.f}, 180.f, {sf::Keyboard::Key::W, sf::Keyboard::Key::D}}),
    CaseName());

TEST_F(EntitySledTest, SafeOnTheCentreLineInDangerJustBelowIt)
{
    hold({});
    placeAt({100.f, 0.f}, {0.f, 0.f});
    sled.dangerSteps = 300;
    fly(1);
    EXPECT_EQ(sled.dangerSteps, 1u);
    EXPECT_EQ(stage.sounds.count(SoundId::Alarm), 0);

    placeAt({100.f, 0.5f}, {0.f, 0.f});
    stage.world.stepCount = 30;
    fly(1);
    EXPECT_EQ(sled.dangerSteps, 2u);
    EXPECT_EQ(stage.sounds.count(SoundId::Alarm), 1);

    placeAt({0.f, -551.f}, {0.f, 0.f}); // too far out, even in the upper half
    stage.world.stepCount = 45;
    fly(1);
    EXPECT_EQ(stage.sounds.count(SoundId::Alarm), 2);
}

TEST_F(EntitySledTest, AlarmFollowsTheWorldsStepCountAndDamageComesEvery600DangerSteps)
{
    hold({});
    placeAt({0.f, 200.f}, {0.f, 0.f});
    stage.world.stepCount = 7;
    fly(45);
    EXPECT_EQ(stage.sounds.count(SoundId::Alarm), 3) << "at step counts 15, 30 and 45";

    // In danger from the start: the first loss in the 600th step.
    placeAt({0.f, 200.f}, {0.f, 0.f});
    sled.dangerSteps = 0;
    stage.world.wheel.health = 10;
    fly(599);
    EXPECT_EQ(stage.world.wheel.health, 10);
    fly(1);
    EXPECT_EQ(stage.world.wheel.health, 9);

    // After one safe step: the first loss in the 599th danger step, then every 600.
    placeAt({0.f, -400.f}, {0.f, 0.f});
    fly(1);
    placeAt({0.f, 200.f}, {0.f, 0.f});
    fly(598);
    EXPECT_EQ(stage.world.wheel.health, 9);
    fly(1);
    EXPECT_EQ(stage.world.wheel.health, 8);
    fly(600);
    EXPECT_EQ(stage.world.wheel.health, 7);
}

TEST_F(EntitySledTest, BuildsOnlyOverTheRingBandAndThenWaits60Steps)
{
    hold({sf::Keyboard::Key::S});
    placeAt({0.f, -500.f}, {0.f, 0.f});
    fly(1);
    EXPECT_EQ(sled.buildCooldown, 0) << "outside the band nothing is built and no cooldown starts";

    placeAt({0.f, -400.f}, {0.f, 0.f});
    fly(1);
    const SegmentCell cell = *stage.world.segmentRing.hitTest({0.f, -400.f});
    EXPECT_EQ(stage.world.segmentRing.health(cell), 1);
    EXPECT_EQ(sled.buildCooldown, 60);

    stage.world.segmentRing.damage(cell);
    fly(59);
    EXPECT_EQ(stage.world.segmentRing.health(cell), 0);
    fly(1);
    EXPECT_EQ(stage.world.segmentRing.health(cell), 1);
}

} // namespace
