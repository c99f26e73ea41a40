// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/FadeAnimation.hpp>

#include <cassert>

namespace thor
{

FadeAnimation::FadeAnimation(float fadeInRatio, float fadeOutRatio)
: inRatio(fadeInRatio)
, outRatio(fadeOutRatio)
{
    assert(inRatio >= 0.f && outRatio >= 0.f && inRatio + outRatio <= 1.f);
}

} // namespace thor
