// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Distribution.hpp>

#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

namespace thor::Distributions
{

/// Uniform in [min, max).
Distribution<float> uniform(float min, float max);

/// Uniform in [min, max), drawn in seconds and truncated to whole microseconds.
Distribution<sf::Time> uniform(sf::Time min, sf::Time max);

/// Uniform over the rectangle from center - halfSize to center + halfSize.
Distribution<sf::Vector2f> rect(sf::Vector2f center, sf::Vector2f halfSize);

/// Uniform over the area of the disc.
Distribution<sf::Vector2f> circle(sf::Vector2f center, float radius);

/// The direction turned by a uniform angle of at most maxRotation degrees either way; keeps its length.
Distribution<sf::Vector2f> deflect(sf::Vector2f direction, float maxRotation);

} // namespace thor::Distributions
