// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/FrameAnimation.hpp>

namespace thor
{

void FrameAnimation::addFrame(float relativeDuration, const sf::IntRect& rect)
{
    frames.push_back(Frame{relativeDuration, rect});
    normalized = false;
}

const FrameAnimation::Frame* FrameAnimation::frameAt(float progress) const
{
    if (!normalized)
    {
        float sum = 0.f;
        for (const Frame& frame : frames)
            sum += frame.duration;
        for (Frame& frame : frames)
            frame.duration /= sum;
        normalized = true;
    }

    for (const Frame& frame : frames)
    {
        progress -= frame.duration;
        // Strictly below zero: a frame ends where the next begins, so the boundary belongs to the next.
        if (progress < 0.f)
            return &frame;
    }
    return nullptr;
}

} // namespace thor
