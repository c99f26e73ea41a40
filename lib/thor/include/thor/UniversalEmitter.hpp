// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Distribution.hpp>
#include <thor/EmissionInterface.hpp>

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

namespace thor
{

/// Emits particles at a steady rate, drawing each particle's properties from distributions.
/// Use a copy as a ParticleSystem emitter.
class UniversalEmitter
{
public:
    /// Emits the particles due for dt: rate × dt plus the fraction left over from the last call.
    void operator()(EmissionInterface& system, sf::Time dt);

    /// Particles per second.
    void setEmissionRate(float particlesPerSecond);
    void setParticleLifetime(Distribution<sf::Time> lifetime);
    void setParticlePosition(Distribution<sf::Vector2f> position);
    void setParticleVelocity(Distribution<sf::Vector2f> velocity);
    void setParticleRotation(Distribution<float> rotation);
    void setParticleRotationSpeed(Distribution<float> rotationSpeed);
    void setParticleScale(Distribution<sf::Vector2f> scale);
    void setParticleColor(Distribution<sf::Color> color);

private:
    float emissionRate = 1.f;
    float carry = 0.f;
    Distribution<sf::Time> lifetime = sf::seconds(1.f);
    Distribution<sf::Vector2f> position = sf::Vector2f();
    Distribution<sf::Vector2f> velocity = sf::Vector2f();
    Distribution<float> rotation = 0.f;
    Distribution<float> rotationSpeed = 0.f;
    Distribution<sf::Vector2f> scale = sf::Vector2f(1.f, 1.f);
    Distribution<sf::Color> color = sf::Color::White;
};

} // namespace thor
