#include "ParticleWorkloads.hpp"

#include "world/Geometry.hpp"

#include <thor/AnimationAffector.hpp>
#include <thor/ColorAnimation.hpp>
#include <thor/ColorGradient.hpp>
#include <thor/Distributions.hpp>
#include <thor/FadeAnimation.hpp>
#include <thor/ScaleAffector.hpp>
#include <thor/UniversalEmitter.hpp>

#include <cmath>

namespace
{

// Scene.cpp's numbers (see there for what each means).
constexpr float SnowRate = 30.f;
constexpr float SnowLifetime = 12.f;
constexpr float SnowFallSpeed = 100.f;
constexpr float SnowDrift = 10.f;
constexpr float SnowBandHalfHeight = 100.f;
constexpr int SnowPresimulationUpdates = 20;
constexpr float SnowPresimulationStep = 0.3f;
const sf::Vector2f DesignSize(1920.f, 1080.f);

constexpr float TrailRate = 50.f;
constexpr float TrailLifetimeAtTopSpeed = 3.f;
constexpr float SledTopSpeed = 7.5f;
constexpr float TrailDistanceBehind = 40.f;
constexpr float TrailScatter = 20.f;
constexpr float TrailSpin = 250.f;
constexpr float TrailScale = 0.2f;
constexpr float TrailGrowthPerSecond = 0.3f;

/// The sled's circle, px: well inside the screen.
constexpr float CircleRadius = 300.f;

/// Game steps after which every particle alive was born in a game step: the longest lifetime and a bit.
constexpr int SnowSteadyStateSteps = 800;
constexpr int TrailSteadyStateSteps = 240;

} // namespace

CirclingSled::CirclingSled() { place(); }

void CirclingSled::advance()
{
    // Kept within one turn, so that a long benchmark does not lose precision or slow down the sines.
    angle = std::fmod(angle + SledTopSpeed / CircleRadius, 6.2831855f);
    place();
}

void CirclingSled::place()
{
    position = CircleRadius * sf::Vector2f(std::cos(angle), std::sin(angle));
    // Flying clockwise on screen (y points down): the heading is a quarter turn ahead of the radius.
    const float heading = angle + 1.5707964f;
    rotation = heading * DegreesPerRadian;
    velocity = SledTopSpeed * sf::Vector2f(std::cos(heading), std::sin(heading));
}

void setUpSnowfall(thor::ParticleSystem& snow)
{
    thor::UniversalEmitter emitter;
    emitter.setEmissionRate(SnowRate);
    emitter.setParticleLifetime(sf::seconds(SnowLifetime));
    emitter.setParticleVelocity(thor::Distributions::deflect({0.f, SnowFallSpeed}, SnowDrift));
    emitter.setParticlePosition(thor::Distributions::rect({0.f, -DesignSize.y * 0.5f - SnowBandHalfHeight},
                                                          {DesignSize.x * 0.5f, SnowBandHalfHeight}));
    snow.addAffector(thor::AnimationAffector(thor::FadeAnimation(0.1f, 0.8f)));
    snow.addEmitter(emitter);

    for (int update = 0; update < SnowPresimulationUpdates; ++update)
        snow.update(sf::seconds(SnowPresimulationStep));
    for (int step = 0; step < SnowSteadyStateSteps; ++step)
        snow.update(GameStep);
}

void setUpTrail(thor::ParticleSystem& trail, CirclingSled& sled)
{
    thor::UniversalEmitter emitter;
    emitter.setEmissionRate(TrailRate);
    emitter.setParticlePosition([&sled, scatter = thor::Distributions::circle({0.f, 0.f}, TrailScatter)] {
        const float heading = sled.getRotation() * RadiansPerDegree;
        return sled.getPosition() + scatter() - TrailDistanceBehind * sf::Vector2f(cosine(heading), sine(heading));
    });
    emitter.setParticleLifetime(
        [&sled] { return length(sled.velocity) / SledTopSpeed * sf::seconds(TrailLifetimeAtTopSpeed); });
    emitter.setParticleScale(sf::Vector2f(TrailScale, TrailScale));
    emitter.setParticleRotationSpeed(thor::Distributions::uniform(-TrailSpin, TrailSpin));

    thor::ColorGradient gradient;
    gradient[0.f] = sf::Color(255, 255, 0);
    gradient[0.2f] = sf::Color(255, 125, 0);
    gradient[1.f] = sf::Color(100, 100, 100);
    trail.addAffector(thor::AnimationAffector(thor::ColorAnimation(gradient)));
    trail.addAffector(thor::AnimationAffector(thor::FadeAnimation(0.f, 0.7f)));
    trail.addAffector(thor::ScaleAffector({TrailGrowthPerSecond, TrailGrowthPerSecond}));
    trail.addEmitter(emitter);

    for (int step = 0; step < TrailSteadyStateSteps; ++step)
    {
        sled.advance();
        trail.update(GameStep);
    }
}
