// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/Distributions.hpp>

#include <thor/Random.hpp>

#include <cmath>

namespace thor::Distributions
{

Distribution<float> uniform(float min, float max)
{
    return Distribution<float>([=] { return random(min, max); });
}

Distribution<sf::Time> uniform(sf::Time min, sf::Time max)
{
    const float minSeconds = min.asSeconds();
    const float maxSeconds = max.asSeconds();
    return Distribution<sf::Time>([=] { return sf::seconds(random(minSeconds, maxSeconds)); });
}

namespace
{
constexpr float RadiansPerDegree = 3.141592654f / 180.f;

sf::Vector2f rotated(sf::Vector2f vector, float degrees)
{
    const float cosine = std::cos(degrees * RadiansPerDegree);
    const float sine = std::sin(degrees * RadiansPerDegree);
    return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
}
} // namespace

Distribution<sf::Vector2f> rect(sf::Vector2f center, sf::Vector2f halfSize)
{
    return Distribution<sf::Vector2f>([=] {
        // y before x: the order of the engine's draws is part of what a seed reproduces.
        const float y = randomDev(center.y, halfSize.y);
        const float x = randomDev(center.x, halfSize.x);
        return sf::Vector2f(x, y);
    });
}

Distribution<sf::Vector2f> circle(sf::Vector2f center, float radius)
{
    return Distribution<sf::Vector2f>([=] {
        const float angle = random(0.f, 360.f);
        // The square root spreads the points evenly over the area rather than crowding the centre.
        const float distance = radius * std::sqrt(random(0.f, 1.f));
        return center + rotated(sf::Vector2f(distance, 0.f), angle);
    });
}

Distribution<sf::Vector2f> deflect(sf::Vector2f direction, float maxRotation)
{
    return Distribution<sf::Vector2f>([=] { return rotated(direction, randomDev(0.f, maxRotation)); });
}

} // namespace thor::Distributions
