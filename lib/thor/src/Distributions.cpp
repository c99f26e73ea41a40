#include <thor/Distributions.hpp>

#include <thor/Random.hpp>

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

} // namespace thor::Distributions
