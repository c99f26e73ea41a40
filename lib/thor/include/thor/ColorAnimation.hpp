// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/ColorGradient.hpp>
#include <thor/Particle.hpp>

namespace thor
{

/// Colours a particle along a gradient over its life; sets the whole colour, alpha included.
class ColorAnimation
{
public:
    explicit ColorAnimation(const ColorGradient& gradient);

    /// Defined here, so that it is inlined into the affector's loop over the particles.
    void operator()(Particle& particle, float progress) const { particle.color = gradient.sampleColor(progress); }

private:
    ColorGradient gradient;
};

} // namespace thor
