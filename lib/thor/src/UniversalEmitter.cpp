// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/UniversalEmitter.hpp>

#include <utility>

namespace thor
{

// Turns a rate into whole particles per call, samples each one's properties and hands it to the
// system through the emission interface. The unspent fraction stays in the emitter, so each copy
// keeps its own count.
void UniversalEmitter::operator()(EmissionInterface& system, sf::Time dt)
{
    const float amount = emissionRate * dt.asSeconds() + carry;
    // Truncates to whole particles. At rate 5 and dt 0.5 s the amount is 2.5, so 2 are emitted and
    // 0.5 is carried; the next call reaches 3.0 and emits 3. The amount must not be negative, as
    // it is converted to unsigned.
    const auto count = static_cast<unsigned int>(amount);
    carry = amount - static_cast<float>(count);

    for (unsigned int index = 0; index < count; ++index)
    {
        // Drawn in a fixed order, so that a seeded random engine repeats the same particles.
        Particle particle(lifetime());
        particle.position = position();
        particle.velocity = velocity();
        particle.rotation = rotation();
        particle.rotationSpeed = rotationSpeed();
        particle.scale = scale();
        particle.color = color();
        system.emitParticle(particle);
    }
}

// The carried fraction survives a change of rate and counts towards the next call.
void UniversalEmitter::setEmissionRate(float particlesPerSecond) { emissionRate = particlesPerSecond; }

void UniversalEmitter::setParticleLifetime(Distribution<sf::Time> value) { lifetime = std::move(value); }

void UniversalEmitter::setParticlePosition(Distribution<sf::Vector2f> value) { position = std::move(value); }

void UniversalEmitter::setParticleVelocity(Distribution<sf::Vector2f> value) { velocity = std::move(value); }

void UniversalEmitter::setParticleRotation(Distribution<float> value) { rotation = std::move(value); }

void UniversalEmitter::setParticleRotationSpeed(Distribution<float> value) { rotationSpeed = std::move(value); }

void UniversalEmitter::setParticleScale(Distribution<sf::Vector2f> value) { scale = std::move(value); }

void UniversalEmitter::setParticleColor(Distribution<sf::Color> value) { color = std::move(value); }

} // namespace thor
