// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstdint>

namespace thor
{

/// One particle of a ParticleSystem: where it is, how it moves and looks, and how long it lives.
class Particle
{
public:
    /// A particle at the origin, at rest, white, that lives for the given time.
    explicit Particle(sf::Time totalLifetime)
    : totalMicroseconds(totalLifetime.asMicroseconds())
    {
    }

    sf::Vector2f position;              ///< px
    sf::Vector2f velocity;              ///< px per second
    float rotation = 0.f;               ///< degrees
    float rotationSpeed = 0.f;          ///< degrees per second
    sf::Vector2f scale = {1.f, 1.f};
    sf::Color color = sf::Color::White;
    unsigned int textureIndex = 0;

private:
    // Whole microseconds, like sf::Time, but as plain integers: the system ages hundreds of particles
    // a step, and sf::Time's arithmetic is not inlined.
    std::int64_t elapsedMicroseconds = 0;
    std::int64_t totalMicroseconds;

    friend class ParticleSystem;
    friend sf::Time getElapsedLifetime(const Particle& particle);
    friend sf::Time getTotalLifetime(const Particle& particle);
    friend float getElapsedRatio(const Particle& particle);
};

inline sf::Time getElapsedLifetime(const Particle& particle) { return sf::microseconds(particle.elapsedMicroseconds); }

inline sf::Time getTotalLifetime(const Particle& particle) { return sf::microseconds(particle.totalMicroseconds); }

/// How much of its life the particle has lived, from 0 to 1.
inline float getElapsedRatio(const Particle& particle)
{
    return (static_cast<float>(particle.elapsedMicroseconds) / 1000000.f) /
           (static_cast<float>(particle.totalMicroseconds) / 1000000.f);
}


} // namespace thor
