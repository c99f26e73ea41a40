// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/FadeAnimation.hpp>

#include <algorithm>
#include <cassert>

namespace thor
{
namespace
{
// The fade formulas reach 256 at their boundary; an alpha must stop at 255.
sf::Uint8 alphaOf(float value) { return static_cast<sf::Uint8>(std::min(value, 255.f)); }
} // namespace

FadeAnimation::FadeAnimation(float fadeInRatio, float fadeOutRatio)
: inRatio(fadeInRatio)
, outRatio(fadeOutRatio)
{
    assert(inRatio >= 0.f && outRatio >= 0.f && inRatio + outRatio <= 1.f);
}

void FadeAnimation::operator()(Particle& particle, float progress) const
{
    if (progress < inRatio)
        particle.color.a = alphaOf(256.f * progress / inRatio);
    else if (progress > 1.f - outRatio)
        particle.color.a = alphaOf(256.f * (1.f - progress) / outRatio);
}

} // namespace thor
