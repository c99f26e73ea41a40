#include "GameStage.hpp"

#include "entities/EntitySled.hpp"
#include "world/Geometry.hpp"

#include <gtest/gtest.h>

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
    hold({sf::Keyboard::W});
    fly(1);
    EXPECT_NEAR(sled.velocity.x, 0.3f, 1e-6f);
    fly(170);
    EXPECT_NEAR(length(sled.velocity), 7.5f, 0.01f);

    hold({sf::Keyboard::D});
    fly(300);
    EXPECT_NEAR(sled.angularVelocity, 5.f, 1e-3f);
    EXPECT_GT(sled.heading, 360.f) << "the heading is never wrapped";
    hold({sf::Keyboard::A});
    fly(300);
    EXPECT_NEAR(sled.angularVelocity, -5.f, 1e-3f);
}

struct BounceCase
{
    const char* name;
    sf::Vector2f position;
    sf::Vector2f velocity;
    sf::Vector2f velocityAfter; ///< after the damping of 0.96
    int bounces;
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
    EXPECT_EQ(stage.sounds.count(SoundId::SledBounce), bounce.bounces);
    EXPECT_EQ(sled.getPosition(), bounce.position + bounce.velocity * 0.96f) << "a bounce never corrects the position";
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, EntitySledBounce,
    ::testing::Values(BounceCase{"IntoTheWheel", {0.f, -305.f}, {0.f, 10.f}, {0.f, -9.6f}, 1},
                      BounceCase{"OutOfTheWheel", {0.f, -200.f}, {0.f, -5.f}, {0.f, -4.8f}, 0},
                      BounceCase{"AlongTheRimOutside", {0.f, -310.f}, {5.f, 0.f}, {4.8f, 0.f}, 0},
                      BounceCase{"IntoTheRightBorder", {749.f, -300.f}, {5.f, 0.f}, {-4.8f, 0.f}, 1},
                      BounceCase{"BackFromBeyondTheRightBorder", {760.f, -300.f}, {-5.f, 0.f}, {-4.8f, 0.f}, 0},
                      BounceCase{"IntoTheLeftBorder", {-749.f, -300.f}, {-5.f, 0.f}, {4.8f, 0.f}, 1},
                      BounceCase{"IntoTheTopBorder", {0.f, -519.f}, {0.f, -5.f}, {0.f, 4.8f}, 1},
                      BounceCase{"IntoTheBottomBorder", {0.f, 519.f}, {0.f, 5.f}, {0.f, -4.8f}, 1},
                      BounceCase{"IntoACorner", {749.f, 519.f}, {5.f, 5.f}, {-4.8f, -4.8f}, 2}),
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
    hold({sf::Keyboard::S});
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
