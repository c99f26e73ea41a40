// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <vector>

namespace thor
{

/// Shows a sequence of texture rectangles over the progress of an animation, for anything with
/// setTextureRect(), such as sf::Sprite.
class FrameAnimation
{
public:
    /// Appends a frame; its share of the animation is its duration relative to the others.
    void addFrame(float relativeDuration, const sf::IntRect& rect);

    /// Applies the frame for the progress in [0, 1]. A frame is shown from the moment the frames
    /// before it have used up the progress, so progress 0.2 of five equal frames shows the second
    /// one; at exactly 1 nothing is applied and the target keeps its frame.
    template <class Animated>
    void operator()(Animated& target, float progress) const
    {
        const Frame* frame = frameAt(progress);
        if (frame)
            target.setTextureRect(frame->rect);
    }

private:
    struct Frame
    {
        float duration;
        sf::IntRect rect;
    };

    const Frame* frameAt(float progress) const;

    // Durations are turned into shares of the whole at the first use after frames were added.
    mutable std::vector<Frame> frames;
    mutable bool normalized = false;
};

} // namespace thor
