// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ColorGradient.hpp>

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace thor
{
namespace
{
std::uint8_t blendChannel(std::uint8_t first, std::uint8_t second, float t)
{
    return static_cast<std::uint8_t>((1.f - t) * static_cast<float>(first) + t * static_cast<float>(second));
}

/// The colour t of the way from first to second; each channel is truncated.
sf::Color blendColors(const sf::Color& first, const sf::Color& second, float t)
{
    // Channel by channel into a copy: SFML's constructors are not inlined, and the trail blends a
    // colour for every spark on every step.
    sf::Color blend = first;
    blend.r = blendChannel(first.r, second.r, t);
    blend.g = blendChannel(first.g, second.g, t);
    blend.b = blendChannel(first.b, second.b, t);
    blend.a = blendChannel(first.a, second.a, t);
    return blend;
}
} // namespace

sf::Color& ColorGradient::operator[](float position)
{
    const auto next = std::find_if(stops.begin(), stops.end(), [position](const Stop& stop) { return stop.position >= position; });
    if (next != stops.end() && next->position == position)
        return next->color;
    return stops.insert(next, Stop{position, sf::Color::Black})->color;
}

sf::Color ColorGradient::sampleColor(float position) const
{
    assert(stops.size() >= 2 && stops.front().position == 0.f && stops.back().position == 1.f);
    // The first stop at or after the position: its own colour if exactly there, else the blend from the one before.
    const Stop* next = stops.data();
    while (next->position < position)
        ++next;
    if (next->position == position)
        return next->color;
    const Stop& previous = next[-1];
    return blendColors(previous.color, next->color, (position - previous.position) / (next->position - previous.position));
}

} // namespace thor
