#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <optional>
#include <vector>

namespace thor
{

/// Shows a sequence of texture rectangles over the progress of an animation, for anything with
/// setTextureRect() (and setOrigin() when a frame has an origin), such as sf::Sprite.
class FrameAnimation
{
public:
    /// Appends a frame; its share of the animation is its duration relative to the others.
    void addFrame(float relativeDuration, const sf::IntRect& rect);
    void addFrame(float relativeDuration, const sf::IntRect& rect, sf::Vector2f origin);

    /// Applies the frame for the progress in [0, 1]. A frame is shown from the moment the frames
    /// before it have used up the progress, so progress 0.2 of five equal frames shows the second
    /// one; at exactly 1 nothing is applied and the target keeps its frame.
    template <class Animated>
    void operator()(Animated& target, float progress) const
    {
        const Frame* frame = frameAt(progress);
        if (!frame)
            return;
        target.setTextureRect(frame->rect);
        if (frame->origin)
            target.setOrigin(*frame->origin);
    }

private:
    struct Frame
    {
        float duration;
        sf::IntRect rect;
        std::optional<sf::Vector2f> origin;
    };

    const Frame* frameAt(float progress) const;

    // Durations are turned into shares of the whole at the first use after frames were added.
    mutable std::vector<Frame> frames;
    mutable bool normalized = false;
};

} // namespace thor
