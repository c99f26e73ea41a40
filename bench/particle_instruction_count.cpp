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
//
// The output line ends with a checksum of every field of every particle alive after the last call, so
// that a change meant to make a workload cheaper can be shown not to change what it computes.

#include "ParticleWorkloads.hpp"

#include <thor/Random.hpp>

#include <SfmlSeam.hpp>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <valgrind/callgrind.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace
{

constexpr int MeasuredCalls = 3600;

// FNV-1a, 64 bits: cheap, and any changed bit of any field changes the result.
constexpr std::uint64_t FnvOffsetBasis = 14695981039346656037u;
constexpr std::uint64_t FnvPrime = 1099511628211u;

/// Folds the value's bytes into the hash: floats by their bit patterns, so that even a change in the
/// last bit, or from 0 to -0, shows.
template <class Value>
void hashBytes(std::uint64_t& hash, const Value& value)
{
    // Plain numbers only: a struct's padding bytes would hash whatever they happen to hold.
    static_assert(std::is_arithmetic_v<Value>);
    unsigned char bytes[sizeof(Value)];
    std::memcpy(bytes, &value, sizeof(Value));
    for (const unsigned char byte : bytes)
    {
        hash ^= byte;
        hash *= FnvPrime;
    }
}

void hashVector(std::uint64_t& hash, sf::Vector2f vector)
{
    hashBytes(hash, vector.x);
    hashBytes(hash, vector.y);
}

void hashColor(std::uint64_t& hash, sf::Color color)
{
    hashBytes(hash, color.r);
    hashBytes(hash, color.g);
    hashBytes(hash, color.b);
    hashBytes(hash, color.a);
}

/// Every field of every particle, in the system's order.
std::uint64_t checksum(const std::vector<thor::Particle>& particles)
{
    std::uint64_t hash = FnvOffsetBasis;
    for (const thor::Particle& particle : particles)
    {
        hashVector(hash, particle.position);
        hashVector(hash, particle.velocity);
        hashBytes(hash, particle.rotation);
        hashBytes(hash, particle.rotationSpeed);
        hashVector(hash, particle.scale);
        hashColor(hash, particle.color);
        hashBytes(hash, particle.textureIndex);
        hashBytes(hash, thor::getElapsedLifetime(particle).asMicroseconds());
        hashBytes(hash, thor::getTotalLifetime(particle).asMicroseconds());
    }
    return hash;
}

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
        seam::resize(image, {snowfall ? 24u : 64u, snowfall ? 24u : 64u}, sf::Color::White);
        texture.emplace();
        if (!texture->loadFromImage(image))
            throw std::runtime_error("no texture for the particles");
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
    // Collection is off again here: the checksum costs nothing in the count.
    std::printf("%s: %d calls measured, %.2f particles on average, particle checksum %016" PRIx64 "\n",
                workload.c_str(),
                MeasuredCalls,
                particles / MeasuredCalls,
                checksum(system.getParticles()));
    return 0;
}
