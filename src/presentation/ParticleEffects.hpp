// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Connection.hpp>

#include <SFML/System/Vector2.hpp>

namespace sf
{
class Transformable;
}

namespace thor
{
class ParticleSystem;
}

// The game's two particle effects. The scene gives each its texture; these give them their life.

/// Snow falling over the whole screen from just above it, already six seconds under way, so that the
/// first frame shows it.
void setUpSnowfall(thor::ParticleSystem& snow);

/// Sparks behind the sled that turn from yellow over orange to gray while they fade, spin and grow.
/// The rules read the sled's place and heading and its velocity (px per step) at every emission, so
/// both must outlive every later update of the trail, or the returned emission must be disconnected first.
thor::Connection setUpSledTrail(thor::ParticleSystem& trail, const sf::Transformable& sled, const sf::Vector2f& sledVelocity);
