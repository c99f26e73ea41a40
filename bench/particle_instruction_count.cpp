// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// Counts the instructions one particle workload needs per call, for callgrind:
//
//   valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=/dev/null
//            ./particle_instruction_count <snowfall-update|trail-update|snowfall-vertices|trail-vertices>
//
// Collection is switched on around the measured call alone (3600 calls: a minute of game steps), so
// valgrind's "Collected" total divided by 3600 is the count per call. The vertex workloads need a GL
// context for the texture: run them under xvfb-run on a machine without a screen.

#include "ParticleWorkloads.hpp"

#include <thor/Random.hpp>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <optional>
#include <string>

namespace
{

constexpr int MeasuredCalls = 3600;

int usage()
{
    std::fprintf(stderr,
                 "usage: particle_instruction_count snowfall-update|trail-update|snowfall-vertices|trail-vertices\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return usage();
    const std::string workload = argv[1];
    const bool snowfall = workload.rfind("snowfall-", 0) == 0;
    const bool vertices = workload == "snowfall-vertices" || workload == "trail-vertices";
    if (!vertices && workload != "snowfall-update" && workload != "trail-update")
        return usage();

    // A fixed seed makes the count repeatable to the instruction: sines and square roots take
    // different paths for different arguments.
    thor::setRandomSeed(1);
    CirclingSled sled;
    thor::ParticleSystem system;
    if (snowfall)
        steadySnowfall(system);
    else
        steadyTrail(system, sled);

    // Even an empty texture needs a GL context, so the update workloads make none.
    std::optional<sf::Texture> texture;
    if (vertices)
    {
        sf::Image image;
        image.create(snowfall ? 24 : 64, snowfall ? 24 : 64, sf::Color::White);
        texture.emplace();
        texture->loadFromImage(image);
        system.setTexture(*texture);
    }
    VertexBuildOnlyTarget target;

    double particles = 0.;
    for (int call = 0; call < MeasuredCalls; ++call)
    {
        if (!snowfall)
            sled.advance();
        if (vertices)
        {
            // As in the game: a step, then a draw that rebuilds the vertices. Only the draw is counted.
            system.update(TimeStep);
            CALLGRIND_TOGGLE_COLLECT;
            target.draw(system);
            CALLGRIND_TOGGLE_COLLECT;
        }
        else
        {
            CALLGRIND_TOGGLE_COLLECT;
            system.update(TimeStep);
            CALLGRIND_TOGGLE_COLLECT;
        }
        particles += static_cast<double>(system.particleCount());
    }
    std::printf("%s: %d calls measured, %.2f particles on average\n",
                workload.c_str(),
                MeasuredCalls,
                particles / MeasuredCalls);
    return 0;
}
