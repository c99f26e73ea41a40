// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/FadeAnimation.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

namespace
{

/// An alpha no fade writes, to tell "unchanged" apart.
constexpr std::uint8_t UntouchedAlpha = 77;

struct FadeCase
{
    float inRatio;
    float outRatio;
    float progress;
    std::optional<int> alpha; // none: the alpha is left as it was
};

void PrintTo(const FadeCase& testCase, std::ostream* out)
{
    *out << "in " << testCase.inRatio << ", out " << testCase.outRatio << ", progress " << testCase.progress;
}

class FadeAnimationAlpha : public testing::TestWithParam<FadeCase>
{
};

TEST_P(FadeAnimationAlpha, FadesInAndOutAndLeavesThePlateauAlone)
{
    thor::Particle particle(sf::seconds(1.f));
    particle.color = sf::Color(10, 20, 30, UntouchedAlpha);

    thor::FadeAnimation(GetParam().inRatio, GetParam().outRatio)(particle, GetParam().progress);

    EXPECT_EQ(static_cast<int>(particle.color.a), GetParam().alpha.value_or(UntouchedAlpha));
    EXPECT_EQ(particle.color.r, 10);
    EXPECT_EQ(particle.color.g, 20);
    EXPECT_EQ(particle.color.b, 30);
}

INSTANTIATE_TEST_SUITE_P(SnowfallFade, FadeAnimationAlpha,
                         testing::Values(FadeCase{0.1f, 0.8f, 0.f, 0},             // born clear
                                         FadeCase{0.1f, 0.8f, 0.05f, 128},         // half way in
                                         FadeCase{0.1f, 0.8f, 0.0999f, 255},       // last of the fade-in
                                         FadeCase{0.1f, 0.8f, 0.1f, std::nullopt}, // plateau
                                         FadeCase{0.1f, 0.8f, 0.2001f, 255},       // first of the fade-out
                                         FadeCase{0.1f, 0.8f, 0.5f, 160},          //
                                         FadeCase{0.1f, 0.8f, 0.6f, 127},          //
                                         FadeCase{0.1f, 0.8f, 0.9f, 32},           //
                                         FadeCase{0.1f, 0.8f, 0.99f, 3}));         // nearly gone

// No fade-in; 1 − 0.7f is exactly 0.3f in float, so 0.3 itself is still on the plateau.
INSTANTIATE_TEST_SUITE_P(TrailFade, FadeAnimationAlpha,
                         testing::Values(FadeCase{0.f, 0.7f, 0.f, std::nullopt},  // no fade-in at all
                                         FadeCase{0.f, 0.7f, 0.3f, std::nullopt}, // plateau up to 1 − out
                                         FadeCase{0.f, 0.7f, 0.30001f, 255},      // first of the fade-out
                                         FadeCase{0.f, 0.7f, 0.65f, 128}));       // half way out

TEST(FadeAnimation, RegressionFadeOutStartGives255InsteadOfOverflowingTo0)
{
    // Just past 1 − 0.8f the formula gives exactly 256, which an 8-bit alpha would wrap to 0: a flake that
    // blinks out for a frame. The snowfall's pre-simulated flakes land on this ratio (2.4 s of 12 s).
    thor::Particle particle(sf::seconds(12.f));
    particle.color.a = UntouchedAlpha;

    thor::FadeAnimation(0.1f, 0.8f)(particle, 0.2f);

    EXPECT_EQ(static_cast<int>(particle.color.a), 255);
}

} // namespace
