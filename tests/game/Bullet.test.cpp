// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/Bullet.hpp"
#include "world/Geometry.hpp"

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Checks how bullets fly and what a sugar stick hits where it arrives. The flight tests take one
// step and compare position and rotation with the speed times the step. The arrival tests place a
// stick so that one update ends on a chosen point, then read the health of the wheel, the segment
// and the stick, and the sound played.
constexpr float Tolerance = 1e-3f;

/// A sugar stick flying left along the x axis, placed so that its next step ends exactly at (x, 0).
Bullet& stickArrivingAt(GameStage& stage, float x)
{
    // Aimed 120 px ahead, its velocity is exactly (-120, 0); search the float start its step lands on x from.
    const float stepLength = 120.f * TimeStep.asSeconds();
    float start = x + stepLength;
    // Rounding may make the step miss x by a hair, which would decide a case on the rim at 300.
    // This walks down one float at a time until the step no longer ends above x; the next loop
    // walks up until it no longer ends below.
    while (start - stepLength > x)
        start = std::nextafter(start, 0.f);
    while (start - stepLength < x)
        start = std::nextafter(start, 1000.f);
    return stage.add(std::make_unique<Bullet>(stage.application(), &stage.world, BulletKind::SugarStick, start, 0.f,
                                              start - 120.f, 0.f));
}

TEST(Bullet, CannonBallFlysOutwardsFromTheMuzzleAndSpins)
{
    GameStage stage;
    stage.world.fireCannon();
    // The ball just fired is the entity with the last key.
    Bullet& ball = dynamic_cast<Bullet&>(*stage.world.entities.rbegin()->second);
    EXPECT_EQ(ball.kind, BulletKind::CannonBall);
    EXPECT_EQ(ball.getPosition(), sf::Vector2f(365.5f, 0.f));

    ball.update(TimeStep);
    EXPECT_NEAR(ball.getPosition().x, 365.5f + 200.f * TimeStep.asSeconds(), Tolerance);
    EXPECT_NEAR(ball.getPosition().y, 0.f, Tolerance);
    EXPECT_NEAR(seam::asDegrees(ball.getRotation()), 200.f * TimeStep.asSeconds(), Tolerance);
}

TEST(Bullet, SugarStickPointsAlongItsFlight)
{
    GameStage stage;
    Bullet& stick = stage.add(std::make_unique<Bullet>(stage.application(), &stage.world, BulletKind::SugarStick,
                                                        -800.f, -100.f, -700.f, 0.f));
    stick.update(TimeStep);
    // From (-800, -100) to (-700, 0) the flight is (100, 100), hence 45 degrees, and x gains the
    // step's length divided by the root of 2.
    EXPECT_NEAR(seam::asDegrees(stick.getRotation()), 45.f, Tolerance);
    EXPECT_NEAR(stick.getPosition().x, -800.f + 120.f * TimeStep.asSeconds() / std::sqrt(2.f), Tolerance);
}

struct StickCase
{
    const char* name;
    float arrivesAt;
    bool segmentBuilt;
    int wheelHealthAfter;
    int segmentHealthAfter;
    bool stickDestroyed;
};

class SugarStickArrival : public ::testing::TestWithParam<StickCase>
{
};

TEST_P(SugarStickArrival, HitsTheWheelFirstThenABuiltSegment)
{
    GameStage stage;
    const StickCase arrival = GetParam();
    const SegmentCell inner{0, 0};
    if (arrival.segmentBuilt)
        stage.world.segmentRing.build(inner);
    Bullet& flying = stickArrivingAt(stage, arrival.arrivesAt);

    flying.update(TimeStep);

    // The cases turn on the exact point, so nothing after this means much if the stick ended
    // elsewhere.
    ASSERT_EQ(flying.getPosition(), sf::Vector2f(arrival.arrivesAt, 0.f));
    EXPECT_EQ(stage.world.wheel.health, arrival.wheelHealthAfter);
    EXPECT_EQ(stage.world.segmentRing.health(inner), arrival.segmentHealthAfter);
    // A spent stick is only marked by its health here; no removal pass runs, so the reference
    // stays valid.
    EXPECT_EQ(flying.health <= 0, arrival.stickDestroyed);
    EXPECT_EQ(stage.sounds.count(SoundId::Hit), arrival.stickDestroyed ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, SugarStickArrival,
    ::testing::Values(StickCase{"InsideTheWheelEvenWithASegmentBehind", 299.9f, true, 9, 1, true},
                      StickCase{"OnTheRimHitsTheInnerRing", 300.f, true, 10, 0, true},
                      StickCase{"OverAnAbsentSegmentFliesOn", 300.f, false, 10, 0, false},
                      StickCase{"OutsideTheShield", 460.f, true, 10, 1, false}),
    CaseName());

} // namespace
