// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/System/Time.hpp>

#include <cassert>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace thor
{

/// Plays one of several named animations on an object: keeps the progress of the current one and
/// applies it on request.
template <class Animated, class Id>
class Animator
{
public:
    using AnimationFunction = std::function<void(Animated&, float)>;

    /// Registers an animation of the given length under an id; an id is registered once.
    void addAnimation(const Id& id, const AnimationFunction& animation, sf::Time duration)
    {
        assert(animations.count(id) == 0);
        animations.emplace(id, Animation{animation, duration});
    }

    /// Starts the animation from its beginning, also when it is playing already.
    void playAnimation(const Id& id, bool loop = false)
    {
        const auto found = animations.find(id);
        assert(found != animations.end());
        playing = found == animations.end() ? nullptr : &found->second;
        progress = 0.f;
        looping = loop;
    }

    /// Advances the progress. Past the end a looping animation keeps only the fraction and a single
    /// one stops; exactly at the end it stays for one more application.
    void update(sf::Time dt)
    {
        if (!playing)
            return;
        progress += dt.asSeconds() / playing->duration.asSeconds();
        if (progress > 1.f)
        {
            if (looping)
                progress -= std::floor(progress);
            else
                playing = nullptr;
        }
    }

    /// Applies the current animation at its progress; does nothing when none plays.
    void animate(Animated& target) const
    {
        if (playing)
            playing->function(target, progress);
    }

private:
    struct Animation
    {
        AnimationFunction function;
        sf::Time duration;
    };

    // Map nodes never move, so the pointer to the playing animation stays valid when others are added.
    std::map<Id, Animation> animations;
    const Animation* playing = nullptr;
    float progress = 0.f;
    bool looping = false;
};

} // namespace thor
