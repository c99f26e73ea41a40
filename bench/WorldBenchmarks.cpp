// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// One whole world step in a crowded late wave: everything the game does per fixed step but drawing.
// Needs the generated assets in the working directory and an X display, like the game.
#include "app/Application.hpp"
#include "app/Constants.hpp"
#include "entities/EntitySled.hpp"
#include "entities/Snowman.hpp"

#include <thor/Random.hpp>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

/// Plays nothing: the benchmark measures the game, not the audio device.
class SilentSoundPlayer : public SoundPlayer
{
public:
    void playMusic(MusicId) override {}
    void playSound(SoundId) override {}
};

/// A world of its own, in a window and scene of its own, brought to wave 30.
class LateWave
{
public:
    LateWave()
    : scene(window, application())
    , world(scene, sounds, application())
    {
        thor::setRandomSeed(30);
        sled.isKeyPressed = [](sf::Keyboard::Key key) { return key == sf::Keyboard::Key::W; };
        world.waveNumber = 29;
        step();
        // Five seconds for the snowmen to fill the air with sugar sticks.
        for (int warmUp = 0; warmUp < 300; ++warmUp)
            step();
    }

    /// One step that keeps the wave as it is: the wheel survives and no new wave comes.
    void step()
    {
        circleTheWheel();
        world.update(TimeStep);
        world.wheel.health = 10;
        world.waveStartStep = world.stepCount;
    }

    /// Puts the sled on a circle round the wheel, full ahead along it, so that its trail is as long as
    /// it gets; full thrust keeps it at top speed through the step.
    void circleTheWheel()
    {
        constexpr float Radius = 400.f;
        sledAngle += EntitySled::TopSpeed / Radius;
        const sf::Vector2f outwards(std::cos(sledAngle), std::sin(sledAngle));
        const sf::Vector2f along(-outwards.y, outwards.x);
        sled.setPosition(Radius * outwards);
        sled.heading = std::atan2(along.y, along.x) * 180.f / 3.14159265f;
        sled.velocity = EntitySled::TopSpeed * along;
    }

    static Application& application()
    {
        static Application shared;
        return shared;
    }

    SilentSoundPlayer sounds;
    sf::RenderWindow window;
    Scene scene;
    World world;
    EntitySled& sled = dynamic_cast<EntitySled&>(*world.entities.at(1));
    float sledAngle = 0.f;
};

void worldStepAtWave30(benchmark::State& state)
{
    LateWave wave;
    for (auto _ : state)
        wave.step();
    state.counters["entities"] = static_cast<double>(wave.world.entities.size());
    state.counters["snowmen"] = static_cast<double>(Snowman::liveCount);
    state.counters["snowflakes"] = static_cast<double>(wave.scene.snow.particleCount());
    state.counters["trail sparks"] = static_cast<double>(wave.scene.trail.particleCount());
}
BENCHMARK(worldStepAtWave30)->Unit(benchmark::kMicrosecond);

} // namespace
