// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Particle.hpp>

#include <algorithm>
#include <cstdint>

namespace thor
{

/// Fades a particle in at the start of its life and out at the end, by its alpha alone.
class FadeAnimation
{
public:
    /// The shares of the life spent fading in and out; each in [0, 1], together at most 1.
    FadeAnimation(float inRatio, float outRatio);

    /// Between the fades the alpha is left as it was. Defined here, so that it is inlined into the
    /// affector's loop over the particles.
    void operator()(Particle& particle, float progress) const
    {
        if (progress < inRatio)
            particle.color.a = alphaOf(256.f * progress / inRatio);
        else if (progress > 1.f - outRatio)
            particle.color.a = alphaOf(256.f * (1.f - progress) / outRatio);
    }

private:
    // The fade formulas reach 256 at their boundary; an alpha must stop at 255.
    static std::uint8_t alphaOf(float value) { return static_cast<std::uint8_t>(std::min(value, 255.f)); }

    float inRatio;
    float outRatio;
};

} // namespace thor
