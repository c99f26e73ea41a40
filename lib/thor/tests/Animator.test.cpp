// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/Animator.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

/// Something animated that only remembers the progress of every application, tagged by the animation.
struct Recorder
{
    std::vector<float> progress;
    std::string lastAnimation;
};

using RecorderAnimator = thor::Animator<Recorder, std::string>;

RecorderAnimator::AnimationFunction recordAs(const std::string& name)
{
    return [name](Recorder& target, float progress) {
        target.progress.push_back(progress);
        target.lastAnimation = name;
    };
}

struct ProgressCase
{
    const char* name;
    float durationSeconds;
    float stepSeconds;
    bool loop;
    int updates;
    std::vector<float> applied; // the progress of each update's animate(), none once stopped
};

// Names the case in test listings (otherwise gtest shows its bytes).
void PrintTo(const ProgressCase& testCase, std::ostream* out) { *out << testCase.name; }

class AnimatorProgress : public testing::TestWithParam<ProgressCase>
{
};

TEST_P(AnimatorProgress, ProgressWrapsOrStopsOnlyPastOne)
{
    RecorderAnimator animator;
    animator.addAnimation("run", recordAs("run"), sf::seconds(GetParam().durationSeconds));
    animator.playAnimation("run", GetParam().loop);
    Recorder target;

    for (int update = 0; update < GetParam().updates; ++update)
    {
        animator.update(sf::seconds(GetParam().stepSeconds));
        animator.animate(target);
    }

    ASSERT_EQ(target.progress.size(), GetParam().applied.size());
    for (std::size_t index = 0; index < target.progress.size(); ++index)
        EXPECT_NEAR(target.progress[index], GetParam().applied[index], 1e-5f) << "application " << index;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AnimatorProgress,
    testing::Values(
        // Exactly 1 is not past the end, so it is applied once, looping or not.
        ProgressCase{"LoopKeepsOneOnce", 0.5f, 0.25f, true, 4, {0.5f, 1.f, 0.5f, 1.f}},
        ProgressCase{"SingleShowsOneThenStops", 0.5f, 0.25f, false, 4, {0.5f, 1.f}},
        // Overshooting stops at once: the last application stays at 0.9.
        ProgressCase{"SingleOvershootingNeverShowsOne", 1.f, 0.3f, false, 4, {0.3f, 0.6f, 0.9f}},
        // Several wraps in one step keep only the fraction: 2.6 → 0.6.
        ProgressCase{"LoopKeepsTheFraction", 0.5f, 1.3f, true, 1, {0.6f}}),
    [](const testing::TestParamInfo<ProgressCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(Animator, PlayingRestartsFromTheBeginningEvenTheSameAnimation)
{
    RecorderAnimator animator;
    animator.addAnimation("run", recordAs("run"), sf::seconds(1.f));
    animator.addAnimation("jump", recordAs("jump"), sf::seconds(2.f));
    Recorder target;

    animator.playAnimation("run", true);
    animator.update(sf::seconds(0.5f));
    animator.playAnimation("run", true);
    animator.animate(target);
    animator.playAnimation("jump");
    animator.update(sf::seconds(0.5f));
    animator.animate(target);

    EXPECT_EQ(target.progress, (std::vector<float>{0.f, 0.25f}));
    EXPECT_EQ(target.lastAnimation, "jump");
}

TEST(Animator, AnimatesNothingBeforePlaying)
{
    RecorderAnimator animator;
    animator.addAnimation("run", recordAs("run"), sf::seconds(1.f));
    Recorder target;

    animator.update(sf::seconds(0.5f));
    animator.animate(target);

    EXPECT_TRUE(target.progress.empty());
}

} // namespace
