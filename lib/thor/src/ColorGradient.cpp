#include <thor/ColorGradient.hpp>

#include <cassert>
#include <iterator>

namespace thor
{
namespace
{
sf::Uint8 blendChannel(sf::Uint8 first, sf::Uint8 second, float t)
{
    return static_cast<sf::Uint8>((1.f - t) * static_cast<float>(first) + t * static_cast<float>(second));
}
} // namespace

sf::Color& ColorGradient::operator[](float position) { return stops[position]; }

sf::Color ColorGradient::sampleColor(float position) const
{
    assert(stops.count(0.f) == 1 && stops.count(1.f) == 1);
    const auto next = stops.lower_bound(position);
    if (next->first == position)
        return next->second;
    const auto previous = std::prev(next);
    const float t = (position - previous->first) / (next->first - previous->first);
    return blendColors(previous->second, next->second, t);
}

sf::Color blendColors(const sf::Color& first, const sf::Color& second, float t)
{
    return sf::Color(blendChannel(first.r, second.r, t), blendChannel(first.g, second.g, t),
                     blendChannel(first.b, second.b, t), blendChannel(first.a, second.a, t));
}

} // namespace thor
