// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/Graphics/Color.hpp>

#include <vector>

namespace thor
{

/// Colours along a line from 0 to 1, blended linearly between the stops.
class ColorGradient
{
public:
    /// The colour of the stop at the position, created black if new; valid until the next stop is
    /// created. Stops at 0 and 1 are needed before sampling.
    sf::Color& operator[](float position);

    /// The colour at the position in [0, 1], every channel (alpha too) blended between the stops around it.
    sf::Color sampleColor(float position) const;

private:
    struct Stop
    {
        float position;
        sf::Color color;
    };

    // A few stops in order of position: the trail samples the gradient for every spark on every step,
    // and a short array walks far faster than a tree.
    std::vector<Stop> stops;
};

} // namespace thor
