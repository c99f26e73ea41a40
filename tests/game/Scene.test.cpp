// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/EntitySled.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Geometry.hpp"

#include <SfmlSeam.hpp>

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace
{

// Checks the window's view, the snowfall and the sled's trail of sparks, reading the particles'
// positions, colours and lifetimes instead of drawn pixels. Some trail tests update the trail's
// particle system alone with a sled set up by hand, others step the whole world; in both, the
// sled's velocity decides whether sparks appear. The last test covers the helper that centres a
// sprite's origin.
TEST(Scene, WindowShowsTheDesignAreaCentredOnTheOrigin)
{
    GameStage stage;
    EXPECT_TRUE(stage.window.isOpen());
    EXPECT_EQ(stage.window.getView().getCenter(), sf::Vector2f(0.f, 0.f));
    EXPECT_EQ(stage.window.getView().getSize(), sf::Vector2f(1920.f, 1080.f)) << "on a 1920 x 1080 screen";
    EXPECT_EQ(stage.window.mapPixelToCoords({0, 0}), sf::Vector2f(-960.f, -540.f));
}

TEST(Scene, SnowIsAlreadyFallingWhenTheFirstFrameIsDrawn)
{
    GameStage stage;
    // Six seconds run ahead at 30 flakes a second, none of them old enough to melt, spread from just
    // above the screen to its middle.
    ASSERT_EQ(stage.scene.snow.particleCount(), 180u);
    // Both start beyond the far end of the expected range, so the first flake replaces them.
    float highest = 1000.f;
    float lowest = -1000.f;
    for (const thor::Particle& flake : stage.scene.snow.getParticles())
    {
        // 0.18 is just above the tangent of 10 degrees (0.176), so a fall of 600 px allows 108 px
        // of drift beyond the half width of 960.
        ASSERT_LE(std::abs(flake.position.x), 960.f + 600.f * 0.18f) << "drifting at most 10 degrees sideways";
        highest = std::min(highest, flake.position.y);
        lowest = std::max(lowest, flake.position.y);
    }
    // The screen's top edge is at y = -540, so the highest flake must be 100 to 172 px above it,
    // out of sight.
    EXPECT_GT(highest, -712.f);
    EXPECT_LT(highest, -640.f);
    EXPECT_GT(lowest, 0.f);
    EXPECT_LT(lowest, 62.f);
}

TEST(Scene, TrailSparksStartBehindTheSledAndTurnFromYellowOverOrangeToGray)
{
    GameStage stage;
    stage.world.gameOver = true;
    EntitySled& sled = stage.sled();
    sled.setPosition({0.f, -400.f});
    sled.setRotation(seam::degrees(0.f));
    sled.velocity = {7.5f, 0.f}; // read by the trail's rules only, the sled itself is not updated

    for (int step = 0; step < 12; ++step)
    {
        const std::size_t before = stage.scene.trail.particleCount();
        stage.scene.trail.update(TimeStep);
        // Only a grown count proves that this update emitted a spark; the newest one is then at
        // the back of the list.
        if (stage.scene.trail.particleCount() > before)
        {
            const sf::Color newborn = stage.scene.trail.getParticles().back().color;
            EXPECT_EQ(newborn.r, 255);
            EXPECT_GE(newborn.g, 250) << "yellow when born";
            EXPECT_EQ(newborn.b, 0);
        }
    }
    ASSERT_GT(stage.scene.trail.particleCount(), 5u);
    for (const thor::Particle& spark : stage.scene.trail.getParticles())
    {
        EXPECT_LT(length(spark.position - sf::Vector2f(-40.f, -400.f)), 20.f) << "40 px behind, within 20 px";
        EXPECT_EQ(thor::getTotalLifetime(spark), sf::seconds(3.f)) << "at top speed";
        // Sparks grow by 0.3 a second from 0.2, so one that is 1 s old has a scale of 0.5.
        EXPECT_NEAR(spark.scale.x, 0.2f + 0.3f * thor::getElapsedLifetime(spark).asSeconds(), 1e-5f);
    }

    // The oldest spark followed through its life; the sled at rest adds none that live.
    thor::ParticleSystem& trail = stage.scene.trail;
    sled.velocity = {0.f, 0.f};
    // Returns a copy of the front spark, fetched afresh on each call, because an update changes
    // the particles in place and may remove some.
    const auto oldest = [&trail] { return trail.getParticles().front(); };
    const struct
    {
        float ratio;
        sf::Color low;
        sf::Color high;
    } moments[] = {
        {0.2f, {252, 123, 0, 255}, {255, 126, 1, 255}},  // orange
        {0.3f, {233, 121, 12, 253}, {237, 123, 14, 255}}, // the fade starts
        {0.65f, {165, 110, 55, 125}, {169, 112, 58, 128}},
        {0.99f, {100, 99, 98, 0}, {102, 101, 100, 4}},    // gray, nearly gone
    };
    for (const auto& moment : moments)
    {
        // The trail only runs forward, so the moments must be listed in rising order. The last
        // one, 0.99 of 3 s, leaves 0.03 s of life, which is why the check must follow directly,
        // before the spark is removed.
        while (thor::getElapsedRatio(oldest()) < moment.ratio)
            trail.update(TimeStep);
        const sf::Color colour = oldest().color;
        const auto within = [](std::uint8_t value, std::uint8_t low, std::uint8_t high) { return low <= value && value <= high; };
        EXPECT_TRUE(within(colour.r, moment.low.r, moment.high.r) && within(colour.g, moment.low.g, moment.high.g) &&
                    within(colour.b, moment.low.b, moment.high.b) && within(colour.a, moment.low.a, moment.high.a))
            << "at " << moment.ratio << " of its life the colour is (" << int(colour.r) << ", " << int(colour.g) << ", "
            << int(colour.b) << ", " << int(colour.a) << ")";
    }
}

TEST(Scene, SledAtRestLeavesNoTrailAndAMovingOneDoes)
{
    GameStage stage;
    stage.world.gameOver = true; // no snowmen needed
    stage.step(120);
    EXPECT_EQ(stage.scene.trail.particleCount(), 0u);

    EntitySled& sled = stage.sled();
    sled.setPosition({-740.f, -400.f});
    sled.heading = 0.f;
    sled.isKeyPressed = [](sf::Keyboard::Key key) { return key == sf::Keyboard::Key::W; };
    stage.step(170);
    // Fifty sparks a second, living up to three seconds as the sled speeds up.
    EXPECT_GT(stage.scene.trail.particleCount(), 60u);
    // Fifty sparks a second times the longest life of 3 s gives at most 150 alive at once.
    EXPECT_LE(stage.scene.trail.particleCount(), 150u);
}

TEST(Scene, TrailStopsEmittingWhenItsSledIsGone)
{
    GameStage stage;
    stage.world.gameOver = true;
    stage.sled().velocity = {7.5f, 0.f};
    stage.step(30);
    ASSERT_GT(stage.scene.trail.particleCount(), 0u);

    // Nothing in the game removes the sled; should it ever go, its sparks fade and no new ones come.
    stage.sled().health = 0;
    // The step takes the dead sled out of the world. From here on stage.sled() must not be called:
    // it looks the sled up in the world and would throw.
    stage.step(1);
    ASSERT_EQ(countOf<EntitySled>(stage.world), 0);
    EXPECT_EQ(EntitySled::current, nullptr);
    std::size_t previous = stage.scene.trail.particleCount();
    // The loop has to outlast the 3 s a spark can live, or the final count would not reach 0.
    for (int step = 0; step < 200; ++step)
    {
        stage.step(1);
        // Sparks may only die from now on, so a count above the previous one means that a new one
        // was emitted.
        ASSERT_LE(stage.scene.trail.particleCount(), previous) << "a spark born " << step << " steps after the sled went";
        previous = stage.scene.trail.particleCount();
    }
    EXPECT_EQ(previous, 0u);
}

TEST(SpriteOrigin, OddSizedPicturesAreCentredOnWholePixels)
{
    sf::Texture texture;
    ASSERT_TRUE(seam::resize(texture, {1921, 1081}));
    sf::Sprite sprite(texture);
    setFlooredCentreOrigin(sprite);
    // Half of 1921 x 1081 is 960.5 x 540.5; rounding down gives (960, 540), which keeps the
    // picture's pixels on whole coordinates.
    EXPECT_EQ(sprite.getOrigin(), sf::Vector2f(960.f, 540.f));
}

} // namespace
