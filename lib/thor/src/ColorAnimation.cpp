// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ColorAnimation.hpp>

namespace thor
{

ColorAnimation::ColorAnimation(const ColorGradient& colorGradient)
: gradient(colorGradient)
{
}

void ColorAnimation::operator()(Particle& particle, float progress) const { particle.color = gradient.sampleColor(progress); }

} // namespace thor
