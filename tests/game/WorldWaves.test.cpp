// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/PowerUp.hpp"
#include "entities/Snowman.hpp"
#include "world/Geometry.hpp"

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace
{

struct WaveSize
{
    std::uint32_t wave;
    int snowmen;
};

class WorldWaveSize : public ::testing::TestWithParam<WaveSize>
{
};

// The count is 0.7 times the wave, rounded up, plus 2: wave 4 gives 2.8, so 3 + 2 = 5, while wave
// 10 gives exactly 7 and must bring 9, not 10.
TEST_P(WorldWaveSize, WaveNBringsSevenTenthsOfNRoundedUpPlusTwoSnowmen)
{
    GameStage stage;
    const WaveSize size = GetParam();
    // The world is set one wave short, so its first step starts the wave under test. A new stage
    // has no earlier snowmen, so the count is this wave's alone.
    stage.world.waveNumber = size.wave - 1;
    stage.step();
    EXPECT_EQ(stage.world.waveNumber, size.wave);
    EXPECT_EQ(countOf<Snowman>(stage.world), size.snowmen);
}

INSTANTIATE_TEST_SUITE_P(Waves, WorldWaveSize,
                         ::testing::Values(WaveSize{1, 3}, WaveSize{2, 4}, WaveSize{3, 5}, WaveSize{4, 5},
                                           WaveSize{5, 6}, WaveSize{6, 7}, WaveSize{7, 7}, WaveSize{8, 8},
                                           WaveSize{9, 9}, WaveSize{10, 9}, WaveSize{20, 16}, WaveSize{30, 23}),
                         [](const auto& testCase) { return "Wave" + std::to_string(testCase.param.wave); });

TEST(WorldWaves, FirstStepStartsWaveOneLabelledAndWithoutBanner)
{
    GameStage stage;
    stage.step();
    EXPECT_EQ(stage.world.waveNumber, 1u);
    EXPECT_EQ(stage.world.waveText.getString(), "Dream Wave 1");
    EXPECT_EQ(stage.world.progressGreen.getScale().x, 0.f);
    EXPECT_EQ(stage.world.progressRed.getScale(), sf::Vector2f(1800.f, 1.f));
    // Covers steps 0 to 59 of the wave, one more than the 59 steps in which the second wave shows
    // its banner.
    for (int step = 0; step < 60; ++step)
    {
        EXPECT_FALSE(stage.world.isBannerShown());
        stage.step();
    }
}

TEST(WorldWaves, KillingTheLastSnowmanStartsTheNextWaveInTheSameStepWithTheBanner)
{
    GameStage stage;
    stage.step(10);
    stage.world.wheel.health = 3;
    // Only the health is set here; the step that follows removes the three, finds no snowman left
    // and starts wave 2, so the count of 4 below holds new ones only.
    for (auto& [key, entity] : stage.world.entities)
        if (dynamic_cast<Snowman*>(entity.get()))
            entity->health = 0;

    stage.step();
    EXPECT_EQ(stage.world.waveNumber, 2u);
    EXPECT_EQ(stage.world.waveStartStep, stage.world.stepCount);
    EXPECT_EQ(stage.world.wheel.health, 10) << "a new wave repairs the wheel";
    EXPECT_EQ(countOf<Snowman>(stage.world), 4);
    EXPECT_EQ(stage.world.waveText.getString(), "Dream Wave 2");

    // The banner shows from the wave's own step on, 96 px further left each step from x = 1104.
    EXPECT_TRUE(stage.world.isBannerShown());
    EXPECT_EQ(stage.world.nextWaveText.getPosition(), sf::Vector2f(1104.f, -400.f));
    stage.step();
    EXPECT_EQ(stage.world.nextWaveText.getPosition(), sf::Vector2f(1008.f, -400.f));
    // Now 58 steps into the wave: 1104 - 58 * 96 = -4464. One step later the banner is off, so it
    // shows in 59 steps in all.
    stage.step(57);
    EXPECT_TRUE(stage.world.isBannerShown());
    EXPECT_EQ(stage.world.nextWaveText.getPosition().x, -4464.f);
    const sf::FloatRect banner = stage.world.nextWaveText.getGlobalBounds();
    EXPECT_LT(seam::rectPosition(banner).x + seam::rectSize(banner).x, -960.f) << "at its last place the banner has left the screen";
    stage.step();
    EXPECT_FALSE(stage.world.isBannerShown());
}

TEST(WorldWaves, WithSnowmenAliveTheNextWaveComesAfter1800StepsAndAddsToThem)
{
    GameStage stage;
    stage.step();
    const std::uint64_t waveStart = stage.world.waveStartStep;
    // Runs 1799 steps, to the last one before the wave's time is up; the step after the loop is
    // number 1800.
    for (int step = 1; step < 1800; ++step)
    {
        stage.world.wheel.health = 10; // the sticks must not end the game first
        stage.step();
    }
    EXPECT_EQ(stage.world.waveNumber, 1u);
    EXPECT_NEAR(stage.world.progressGreen.getScale().x, 1799.f, 1e-2f);

    stage.world.wheel.health = 4;
    stage.step();
    EXPECT_EQ(stage.world.waveNumber, 2u);
    EXPECT_EQ(stage.world.waveStartStep, waveStart + 1800);
    // The cannon is not fired in this test, so the three of wave 1 are still there when wave 2
    // adds its four.
    EXPECT_EQ(countOf<Snowman>(stage.world), 3 + 4);
    EXPECT_EQ(stage.world.wheel.health, 10);
}

TEST(WorldWaves, HalfwayThroughAWaveTheGreenBarIsHalfTheRedOne)
{
    GameStage stage;
    stage.step();
    for (int step = 0; step < 900; ++step)
    {
        stage.world.wheel.health = 10;
        stage.step();
    }
    // The green scale grows by 1 a step towards the red one's 1800, so 900 steps into the wave it
    // reads 900.
    EXPECT_EQ(stage.world.progressGreen.getScale().x, 900.f);
    EXPECT_EQ(stage.world.progressGreen.getPosition(), sf::Vector2f(-900.f, -520.f));
}

TEST(WorldWaves, SnowmenAppearNearTheEdgesOnBothSides)
{
    GameStage stage(7);
    int left = 0;
    // Spawning without a step leaves each snowman where it was placed, before it can walk.
    for (int spawn = 0; spawn < 400; ++spawn)
        stage.world.spawnSnowman();
    for (const auto& [key, entity] : stage.world.entities)
    {
        if (!dynamic_cast<const Snowman*>(entity.get()))
            continue;
        const sf::Vector2f position = entity->getPosition();
        ASSERT_GE(std::abs(position.x), 740.f);
        ASSERT_LE(std::abs(position.x), 940.f);
        ASSERT_LE(std::abs(position.y), 520.f);
        left += position.x < 0.f;
    }
    // With equal chances for both sides 200 of 400 are expected, with a standard deviation of 10,
    // so the limits lie five deviations out.
    EXPECT_GT(left, 150);
    EXPECT_LT(left, 250);
}

TEST(WorldWaves, PowerUpsAppearAwayFromTheWheel)
{
    GameStage stage(11);
    for (int spawn = 0; spawn < 400; ++spawn)
        stage.world.spawnPowerUp();
    // Starts above the longest distance the limits below allow, about 871 px for (720, 490), so
    // the first power-up replaces it.
    float nearest = 1000.f;
    for (const auto& [key, entity] : stage.world.entities)
    {
        if (!dynamic_cast<const PowerUp*>(entity.get()))
            continue;
        const sf::Vector2f position = entity->getPosition();
        ASSERT_LE(std::abs(position.x), 720.f);
        ASSERT_LE(std::abs(position.y), 490.f);
        nearest = std::min(nearest, length(position));
    }
    EXPECT_GT(nearest, 330.f);
    EXPECT_LT(nearest, 345.f) << "drawn again only when too close, not pushed far out";
}

} // namespace
