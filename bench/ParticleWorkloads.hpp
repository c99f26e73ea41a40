// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/Constants.hpp"

#include <thor/ParticleSystem.hpp>

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

// The game's two particle effects, set up by the game's own functions and run to the steady state in
// which the game spends its time.

/// Stands in for the sled at top speed: flies round a circle about the centre of the screen, so that
/// the trail's emitter follows a moving point for as long as a benchmark runs.
class CirclingSled : public sf::Transformable
{
public:
    CirclingSled();

    /// One game step further along the circle.
    void advance();

    /// px per step; always the sled's top speed.
    sf::Vector2f velocity;

private:
    void place();

    float angle = 0.f; // radians, where on the circle
};

/// The snowfall with as many flakes falling as melting (about 360).
void steadySnowfall(thor::ParticleSystem& snow);

/// The sled's trail with as many sparks born as dying (about 150); the sled must outlive the trail.
/// Call sled.advance() before every later update, as the game moves the sled before the trail.
void steadyTrail(thor::ParticleSystem& trail, CirclingSled& sled);

/// A render target that never gets a GL context. SFML skips all GL work when a target cannot be made
/// active, so drawing into this one costs only what the drawable prepares: for a particle system, its
/// vertices. Needs no display.
class VertexBuildOnlyTarget : public sf::RenderTarget
{
public:
    sf::Vector2u getSize() const override { return {1920, 1080}; }
    bool setActive(bool) override { return false; }
};
