// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Particle.hpp>

namespace thor
{

/// An affector that grows particles steadily: adds factor × seconds to their scale.
class ScaleAffector
{
public:
    explicit ScaleAffector(sf::Vector2f scaleFactor)
    : factor(scaleFactor)
    {
    }

    void operator()(Particle& particle, sf::Time dt) const { particle.scale += dt.asSeconds() * factor; }

private:
    sf::Vector2f factor;
};

} // namespace thor
