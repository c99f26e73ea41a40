#pragma once

#include <thor/Distribution.hpp>

#include <SFML/System/Time.hpp>

namespace thor::Distributions
{

/// Uniform in [min, max).
Distribution<float> uniform(float min, float max);

/// Uniform in [min, max), drawn in seconds and truncated to whole microseconds.
Distribution<sf::Time> uniform(sf::Time min, sf::Time max);

} // namespace thor::Distributions
