// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/Bullet.hpp"
#include "entities/Snowman.hpp"
#include "world/Geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace
{

// Checks how snowmen throw sugar sticks, turn round at the border and are counted. The helper
// hands the snowman to the stage's world and returns a reference, so a test can update that
// snowman alone or step the whole world. A throw adds a Bullet to the same world, where
// newestStick finds it. The count test instead lets the world bring its own snowmen and shoots
// them down.
Snowman& addSnowman(GameStage& stage, bool leftSide, sf::Vector2f at)
{
    return stage.add(std::make_unique<Snowman>(stage.application(), &stage.world, leftSide, at.x, at.y));
}

const Bullet* newestStick(const World& world)
{
    // Goes from the highest key down, so the first stick met is the latest one as long as later
    // entities get higher keys. Cannon balls are passed over, and a world without sticks gives
    // null.
    for (auto entry = world.entities.rbegin(); entry != world.entities.rend(); ++entry)
        if (const auto* bullet = dynamic_cast<const Bullet*>(entry->second.get()); bullet && bullet->kind == BulletKind::SugarStick)
            return bullet;
    return nullptr;
}

TEST(Snowman, FirstUpdateThrowsOneStickWithItsSoundAndThenWaitsThreeToFourSeconds)
{
    GameStage stage;
    Snowman& snowman = addSnowman(stage, false, {800.f, 0.f});
    EXPECT_EQ(snowman.health, 3);
    EXPECT_EQ(snowman.getRadius(), 125.f);

    snowman.update(TimeStep);
    EXPECT_EQ(countOf<Bullet>(stage.world), 1);
    EXPECT_EQ(stage.sounds.count(SoundId::SnowmanShot), 1);
    EXPECT_GE(snowman.throwTimer, sf::seconds(3.f));
    EXPECT_LE(snowman.throwTimer, sf::seconds(4.f));

    snowman.update(TimeStep);
    EXPECT_EQ(countOf<Bullet>(stage.world), 1);
}

struct SideCase
{
    const char* name;
    bool leftSide;
    float x;
    float throwDirection; ///< degrees, the middle of the ±40° the throws spread over
};

class SnowmanThrow : public ::testing::TestWithParam<SideCase>
{
};

TEST_P(SnowmanThrow, SticksStart125PxOutTowardsTheMiddleWithinFortyDegrees)
{
    const SideCase side = GetParam();
    for (unsigned long seed = 1; seed <= 30; ++seed)
    {
        GameStage stage(seed);
        Snowman& snowman = addSnowman(stage, side.leftSide, {side.x, 0.f});
        // The first throw comes after 0.1 s for seed 1 and up to 3 s for seed 30.
        snowman.throwTimer = sf::microseconds(static_cast<std::int64_t>(seed) * 100000); // throw at various swings
        // Only the snowman is updated, and the loop ends with its first throw, so the stick still
        // lies where it was created when the offset is measured.
        for (int step = 0; step < 400 && !newestStick(stage.world); ++step)
            snowman.update(TimeStep);
        const Bullet* stick = newestStick(stage.world);
        ASSERT_NE(stick, nullptr);

        const sf::Vector2f offset = stick->getPosition() - snowman.getPosition();
        EXPECT_NEAR(length(offset), 125.f, 1e-2f);
        const float angle = std::atan2(offset.y, offset.x) * DegreesPerRadian;
        // Brings the difference into -180 to 180 degrees: an angle of -170 against a direction of
        // 180 gives -350, which becomes 10.
        const float fromMiddle = std::remainder(angle - side.throwDirection, 360.f);
        EXPECT_LE(std::abs(fromMiddle), 40.01f) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, SnowmanThrow,
                         ::testing::Values(SideCase{"RightSideThrowsLeft", false, 800.f, 180.f},
                                           SideCase{"LeftSideThrowsRight", true, -800.f, 0.f}),
                         CaseName());

/// Puts the snowman where walking one step at its speed lands it exactly on y.
void placeToArriveAt(Snowman& snowman, float y)
{
    // Uses the current speed, so the speed must be set before this call; it may be negative.
    const float stepLength = snowman.speed * TimeStep.asSeconds();
    float start = y - stepLength;
    // Rounding can make the sum miss y by a hair. The first loop lowers the start while the sum is
    // too large, the second raises it while it is too small, one float value at a time. The bounds
    // of ±1000 only give the direction.
    while (start + stepLength > y)
        start = std::nextafter(start, -1000.f);
    while (start + stepLength < y)
        start = std::nextafter(start, 1000.f);
    snowman.setPosition({snowman.getPosition().x, start});
}

TEST(Snowman, TurnsRoundOnlyOncePast20PxInsideTheBorder)
{
    GameStage stage;
    Snowman& snowman = addSnowman(stage, false, {800.f, 519.f});
    snowman.speed = 250.f;
    snowman.update(TimeStep);
    // One step moves it 250 / 60, about 4.17 px, from 519 to 523.17. That is past the limit of 540
    // - 20 = 520, so the speed changes sign.
    EXPECT_NEAR(snowman.getPosition().y, 523.17f, 1e-2f);
    EXPECT_EQ(snowman.speed, -250.f);

    snowman.speed = 250.f;
    placeToArriveAt(snowman, 520.f);
    snowman.update(TimeStep);
    ASSERT_EQ(snowman.getPosition().y, 520.f);
    EXPECT_EQ(snowman.speed, 250.f) << "exactly on the limit it walks on";

    snowman.speed = -100.f;
    placeToArriveAt(snowman, -520.5f);
    snowman.update(TimeStep);
    EXPECT_EQ(snowman.speed, 100.f);
}

TEST(Snowman, LiveCountMatchesTheSnowmenInTheWorldBetweenSteps)
{
    GameStage stage(5);
    // The counter is shared by all snowmen, so those alive before the first step are taken off.
    const int elsewhere = Snowman::liveCount;
    for (int step = 0; step < 600; ++step)
    {
        // Every 40 steps three cannon balls bring down the oldest snowman.
        if (step % 40 == 39)
        {
            for (const auto& [key, entity] : stage.world.entities)
            {
                if (!dynamic_cast<const Snowman*>(entity.get()))
                    continue;
                const sf::Vector2f at = entity->getPosition();
                // Three balls match a snowman's starting health of 3.
                for (int ball = 0; ball < 3; ++ball)
                    stage.add(std::make_unique<Bullet>(stage.application(), &stage.world, BulletKind::CannonBall, at.x,
                                                       at.y, 0.f, 0.f));
                // One snowman a round is enough, and the loop must not run on over the entities
                // just added.
                break;
            }
        }
        // Refilled before each step so that the snowmen cannot win and end the game early.
        stage.world.wheel.health = 10;
        stage.step();
        ASSERT_EQ(Snowman::liveCount - elsewhere, countOf<Snowman>(stage.world)) << "after step " << step;
    }
    // Fifteen rounds of shooting fit into 600 steps; this makes sure that the count was also
    // checked across changes of wave.
    EXPECT_GE(stage.world.waveNumber, 3u) << "waves cleared on the way";
}

} // namespace
