// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "ParticleWorkloads.hpp"

#include "presentation/Scene.hpp"

#include <SfmlSeam.hpp>

#include <benchmark/benchmark.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/OpenGL.hpp>

#include <stdexcept>

// One game step of each effect at its steady state, and one draw of each. The updates need no display;
// the draws need a GL context for the texture (run under xvfb-run on a machine without a screen).

namespace
{

/// The GL objects, made once per process on first use: SFML closes its X display connection whenever
/// its last GL object goes, and Xvfb resets when its last client leaves, refusing connections meanwhile.
/// Made again for every benchmark run, they soon hit that window and abort.
struct Graphics
{
    Graphics()
    {
        snowflake = makeTexture(24);
        spark = makeTexture(64);
        if (!seam::resize(canvas, {1920, 1080}))
            throw std::runtime_error("no 1920 x 1080 render texture");
        canvas.setView(Scene::designView({1920, 1080}));
        canvas.clear();
    }

    /// The effects' textures are 24 × 24 (snowfall) and 64 × 64 (trail); only the size matters here.
    static sf::Texture makeTexture(unsigned int size)
    {
        sf::Image image;
        seam::resize(image, {size, size}, sf::Color::White);
        sf::Texture texture;
        if (!texture.loadFromImage(image))
            throw std::runtime_error("no texture for the particles");
        return texture;
    }

    sf::Texture snowflake;
    sf::Texture spark;
    /// Full HD with the game's view; not cleared between draws, as only the particles' cost is of interest.
    sf::RenderTexture canvas;
};

Graphics& graphics()
{
    static Graphics instance;
    return instance;
}

void countParticles(benchmark::State& state, const thor::ParticleSystem& system)
{
    state.counters["particles"] = static_cast<double>(system.particleCount());
}

void SnowfallUpdate(benchmark::State& state)
{
    thor::ParticleSystem snow;
    steadySnowfall(snow);
    for (auto _ : state)
        snow.update(TimeStep);
    countParticles(state, snow);
}
BENCHMARK(SnowfallUpdate);

void TrailUpdate(benchmark::State& state)
{
    CirclingSled sled;
    thor::ParticleSystem trail;
    steadyTrail(trail, sled);
    for (auto _ : state)
    {
        sled.advance();
        trail.update(TimeStep);
    }
    countParticles(state, trail);
}
BENCHMARK(TrailUpdate);

/// Draws the system once per iteration, with its vertices rebuilt every time as after a game step.
/// Setting the texture again marks the vertices outdated without touching the particles, so the
/// particle count stays the same across iterations.
template <class Target>
void drawEachIteration(benchmark::State& state, thor::ParticleSystem& system, const sf::Texture& texture,
                       Target& target)
{
    for (auto _ : state)
    {
        system.setTexture(texture);
        target.draw(system);
    }
    countParticles(state, system);
}

void SnowfallBuildVertices(benchmark::State& state)
{
    thor::ParticleSystem snow;
    steadySnowfall(snow);
    VertexBuildOnlyTarget target;
    drawEachIteration(state, snow, graphics().snowflake, target);
}
BENCHMARK(SnowfallBuildVertices);

void TrailBuildVertices(benchmark::State& state)
{
    CirclingSled sled;
    thor::ParticleSystem trail;
    steadyTrail(trail, sled);
    VertexBuildOnlyTarget target;
    drawEachIteration(state, trail, graphics().spark, target);
}
BENCHMARK(TrailBuildVertices);

/// Draws into the full-HD canvas and waits for the GL driver, so that its work is counted too (with
/// Mesa's software renderer under Xvfb, that work is done by the CPU, partly in other threads).
class FullHdTarget
{
public:
    void draw(const sf::Drawable& drawable)
    {
        graphics().canvas.draw(drawable);
        glFinish();
    }
};

void SnowfallDrawFullHd(benchmark::State& state)
{
    thor::ParticleSystem snow;
    steadySnowfall(snow);
    FullHdTarget target;
    drawEachIteration(state, snow, graphics().snowflake, target);
}
BENCHMARK(SnowfallDrawFullHd)->UseRealTime();

void TrailDrawFullHd(benchmark::State& state)
{
    CirclingSled sled;
    thor::ParticleSystem trail;
    steadyTrail(trail, sled);
    FullHdTarget target;
    drawEachIteration(state, trail, graphics().spark, target);
}
BENCHMARK(TrailDrawFullHd)->UseRealTime();

} // namespace
