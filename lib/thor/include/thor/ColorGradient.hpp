#pragma once

#include <SFML/Graphics/Color.hpp>

#include <map>

namespace thor
{

/// Colours along a line from 0 to 1, blended linearly between the stops.
class ColorGradient
{
public:
    /// The colour of the stop at the position, created black if new. Stops at 0 and 1 are needed.
    sf::Color& operator[](float position);

    /// The colour at the position in [0, 1], every channel (alpha too) blended between the stops around it.
    sf::Color sampleColor(float position) const;

private:
    std::map<float, sf::Color> stops;
};

/// The colour t of the way from first to second; each channel is truncated.
sf::Color blendColors(const sf::Color& first, const sf::Color& second, float t);

} // namespace thor
