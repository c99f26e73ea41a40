#pragma once

#include <thor/Particle.hpp>

#include <functional>
#include <utility>

namespace thor
{

/// An affector that applies an animation to each particle at the share of its life it has lived.
class AnimationAffector
{
public:
    explicit AnimationAffector(std::function<void(Particle&, float)> particleAnimation)
    : animation(std::move(particleAnimation))
    {
    }

    void operator()(Particle& particle, sf::Time) const { animation(particle, getElapsedRatio(particle)); }

private:
    std::function<void(Particle&, float)> animation;
};

} // namespace thor
