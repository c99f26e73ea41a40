// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Particle.hpp>

#include <utility>

namespace thor
{

/// An affector that applies an animation to each particle at the share of its life it has lived.
/// The animation is held by value rather than behind a std::function: affectors run for every
/// particle on every step, and one indirect call less per particle is a good part of the cost.
template <class Animation>
class AnimationAffector
{
public:
    explicit AnimationAffector(Animation particleAnimation)
    : animation(std::move(particleAnimation))
    {
    }

    void operator()(Particle& particle, sf::Time) const { animation(particle, getElapsedRatio(particle)); }

private:
    Animation animation;
};

} // namespace thor
