// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ColorAnimation.hpp>

namespace thor
{

ColorAnimation::ColorAnimation(const ColorGradient& colorGradient)
: gradient(colorGradient)
{
}

} // namespace thor
