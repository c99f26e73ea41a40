// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Particle.hpp>

namespace thor
{

/// Fades a particle in at the start of its life and out at the end, by its alpha alone.
class FadeAnimation
{
public:
    /// The shares of the life spent fading in and out; each in [0, 1], together at most 1.
    FadeAnimation(float inRatio, float outRatio);

    /// Between the fades the alpha is left as it was.
    void operator()(Particle& particle, float progress) const;

private:
    float inRatio;
    float outRatio;
};

} // namespace thor
