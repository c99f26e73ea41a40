// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "ParticleWorkloads.hpp"

#include "entities/EntitySled.hpp"
#include "presentation/ParticleEffects.hpp"
#include "world/Geometry.hpp"

#include <SfmlSeam.hpp>

#include <cmath>

namespace
{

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
    angle = std::fmod(angle + EntitySled::TopSpeed / CircleRadius, 6.2831855f);
    place();
}

void CirclingSled::place()
{
    setPosition(CircleRadius * sf::Vector2f(std::cos(angle), std::sin(angle)));
    // Flying clockwise on screen (y points down): the heading is a quarter turn ahead of the radius.
    const float heading = angle + 1.5707964f;
    setRotation(seam::degrees(heading * DegreesPerRadian));
    velocity = EntitySled::TopSpeed * sf::Vector2f(std::cos(heading), std::sin(heading));
}

void steadySnowfall(thor::ParticleSystem& snow)
{
    setUpSnowfall(snow);
    for (int step = 0; step < SnowSteadyStateSteps; ++step)
        snow.update(TimeStep);
}

void steadyTrail(thor::ParticleSystem& trail, CirclingSled& sled)
{
    setUpSledTrail(trail, sled, sled.velocity);
    for (int step = 0; step < TrailSteadyStateSteps; ++step)
    {
        sled.advance();
        trail.update(TimeStep);
    }
}
