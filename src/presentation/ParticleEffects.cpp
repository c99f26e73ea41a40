// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "presentation/ParticleEffects.hpp"

#include "entities/EntitySled.hpp"
#include "presentation/DesignArea.hpp"
#include "world/Geometry.hpp"

#include <thor/AnimationAffector.hpp>
#include <thor/ColorAnimation.hpp>
#include <thor/ColorGradient.hpp>
#include <thor/Distributions.hpp>
#include <thor/FadeAnimation.hpp>
#include <thor/ParticleSystem.hpp>
#include <thor/ScaleAffector.hpp>
#include <thor/UniversalEmitter.hpp>

#include <SfmlSeam.hpp>

#include <SFML/Graphics/Transformable.hpp>

namespace
{

/// Snowfall: flakes per second, their life, fall speed (px/s) and wobble either side (degrees).
constexpr float SnowRate = 30.f;
constexpr float SnowLifetime = 12.f;
constexpr float SnowFallSpeed = 100.f;
constexpr float SnowDrift = 10.f;
/// Flakes are born in a band this high just above the screen, px.
constexpr float SnowBandHalfHeight = 100.f;
/// So that the first frame already shows snow, the snowfall runs this many updates ahead of it.
constexpr int SnowPresimulationUpdates = 20;
constexpr float SnowPresimulationStep = 0.3f;

/// The sled's trail: sparks per second, their life at the sled's top speed, how far behind the sled
/// they start and how far they scatter (px), their spin (degrees per second), size and growth.
constexpr float TrailRate = 50.f;
constexpr float TrailLifetimeAtTopSpeed = 3.f;
constexpr float TrailDistanceBehind = 40.f;
constexpr float TrailScatter = 20.f;
constexpr float TrailSpin = 250.f;
constexpr float TrailScale = 0.2f;
constexpr float TrailGrowthPerSecond = 0.3f;

} // namespace

void setUpSnowfall(thor::ParticleSystem& snow)
{
    thor::UniversalEmitter emitter;
    emitter.setEmissionRate(SnowRate);
    emitter.setParticleLifetime(sf::seconds(SnowLifetime));
    emitter.setParticleVelocity(thor::Distributions::deflect({0.f, SnowFallSpeed}, SnowDrift));
    emitter.setParticlePosition(thor::Distributions::rect({0.f, -DesignHeight * 0.5f - SnowBandHalfHeight},
                                                          {DesignWidth * 0.5f, SnowBandHalfHeight}));
    snow.addAffector(thor::AnimationAffector(thor::FadeAnimation(0.1f, 0.8f)));
    snow.addEmitter(emitter);

    for (int update = 0; update < SnowPresimulationUpdates; ++update)
        snow.update(sf::seconds(SnowPresimulationStep));
}

thor::Connection setUpSledTrail(thor::ParticleSystem& trail, const sf::Transformable& sled, const sf::Vector2f& sledVelocity)
{
    thor::UniversalEmitter emitter;
    emitter.setEmissionRate(TrailRate);
    emitter.setParticlePosition([&sled, scatter = thor::Distributions::circle({0.f, 0.f}, TrailScatter)] {
        const float heading = seam::asDegrees(sled.getRotation()) * RadiansPerDegree;
        return sled.getPosition() + scatter() - TrailDistanceBehind * sf::Vector2f(cosine(heading), sine(heading));
    });
    // A sled at rest leaves sparks that die at once.
    emitter.setParticleLifetime(
        [&sledVelocity] { return length(sledVelocity) / EntitySled::TopSpeed * sf::seconds(TrailLifetimeAtTopSpeed); });
    emitter.setParticleScale(sf::Vector2f(TrailScale, TrailScale));
    emitter.setParticleRotationSpeed(thor::Distributions::uniform(-TrailSpin, TrailSpin));

    thor::ColorGradient gradient;
    gradient[0.f] = sf::Color(255, 255, 0);
    gradient[0.2f] = sf::Color(255, 125, 0);
    gradient[1.f] = sf::Color(100, 100, 100);
    // The gradient sets the whole colour, so the fade must come after it.
    trail.addAffector(thor::AnimationAffector(thor::ColorAnimation(gradient)));
    trail.addAffector(thor::AnimationAffector(thor::FadeAnimation(0.f, 0.7f)));
    trail.addAffector(thor::ScaleAffector({TrailGrowthPerSecond, TrailGrowthPerSecond}));
    return trail.addEmitter(emitter);
}
