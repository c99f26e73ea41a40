// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/FrameAnimation.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

/// Stands in for a sprite: remembers what the animation set on it.
struct FakeSprite
{
    void setTextureRect(const sf::IntRect& rect) { textureRect = rect; }
    void setOrigin(sf::Vector2f point) { origin = point; }

    std::optional<sf::IntRect> textureRect;
    std::optional<sf::Vector2f> origin;
};

/// Frame number n shows the n-th 10 px square of a strip.
sf::IntRect frameRect(int frame) { return {{frame * 10, 0}, {10, 10}}; }

struct FrameCase
{
    std::vector<float> durations;
    float progress;
    std::optional<int> frame; // none: nothing is set
};

void PrintTo(const FrameCase& testCase, std::ostream* out)
{
    *out << "durations";
    for (const float duration : testCase.durations)
        *out << ' ' << duration;
    *out << ", progress " << testCase.progress;
}

class FrameAnimationSelection : public testing::TestWithParam<FrameCase>
{
};

TEST_P(FrameAnimationSelection, ShowsTheFrameWhoseShareTheProgressHasNotUsedUp)
{
    thor::FrameAnimation animation;
    for (std::size_t frame = 0; frame < GetParam().durations.size(); ++frame)
        animation.addFrame(GetParam().durations[frame], frameRect(static_cast<int>(frame)));
    FakeSprite sprite;

    animation(sprite, GetParam().progress);

    const std::optional<sf::IntRect> expected =
        GetParam().frame ? std::optional<sf::IntRect>(frameRect(*GetParam().frame)) : std::nullopt;
    EXPECT_EQ(sprite.textureRect, expected);
    EXPECT_FALSE(sprite.origin);
}

// A frame's share ends where the next one's begins, and the boundary belongs to the next: progress 0.2 of
// the wheel's five-frame run shows its second frame, and progress 1 is past every frame.
INSTANTIATE_TEST_SUITE_P(FiveEqualFrames, FrameAnimationSelection,
                         testing::Values(FrameCase{{1, 1, 1, 1, 1}, 0.f, 0}, FrameCase{{1, 1, 1, 1, 1}, 0.1f, 0},
                                         FrameCase{{1, 1, 1, 1, 1}, 0.2f, 1}, FrameCase{{1, 1, 1, 1, 1}, 0.5f, 2},
                                         FrameCase{{1, 1, 1, 1, 1}, 0.99f, 4},
                                         FrameCase{{1, 1, 1, 1, 1}, 1.f, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(UnequalFrames, FrameAnimationSelection,
                         testing::Values(FrameCase{{1, 2, 1}, 0.2f, 0}, FrameCase{{1, 2, 1}, 0.25f, 1},
                                         FrameCase{{1, 2, 1}, 0.75f, 2}));

} // namespace
