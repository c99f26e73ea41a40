// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ColorAnimation.hpp>

#include <thor/AnimationAffector.hpp>
#include <thor/FadeAnimation.hpp>
#include <thor/ParticleSystem.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

/// The sled trail's colours: yellow, orange, then grey.
thor::ColorGradient trailGradient()
{
    thor::ColorGradient gradient;
    gradient[0.f] = sf::Color(255, 255, 0);
    gradient[0.2f] = sf::Color(255, 125, 0);
    gradient[1.f] = sf::Color(100, 100, 100);
    return gradient;
}

TEST(ColorAnimation, SetsTheWholeColourAlphaIncluded)
{
    thor::ColorGradient gradient;
    gradient[0.f] = sf::Color::Yellow;
    gradient[1.f] = sf::Color(128, 128, 128, 0);
    thor::Particle particle(sf::seconds(1.f));
    // Every channel starts at a value that differs from the expected one, so a channel the
    // animation failed to write would show.
    particle.color = sf::Color(1, 2, 3, 4);

    const thor::ColorAnimation animation(gradient);
    animation(particle, 0.5f);

    // Half way from (255, 255, 0, 255) to (128, 128, 128, 0) is (191.5, 191.5, 64, 127.5), and the
    // fractions are cut off.
    EXPECT_EQ(particle.color, sf::Color(191, 191, 64, 127));
}

struct OrderCase
{
    const char* name;
    bool colourFirst;
    sf::Color color;
};

// Names the case in test listings (otherwise gtest shows its bytes).
void PrintTo(const OrderCase& testCase, std::ostream* out) { *out << testCase.name; }

class ColorAnimationOrder : public testing::TestWithParam<OrderCase>
{
};

// The fade writes only the alpha while the gradient writes all four channels. Run last, the fade
// keeps its 36; run first, its alpha is overwritten with 255, as every stop of the trail is
// opaque.
TEST_P(ColorAnimationOrder, TheLaterAffectorDecidesTheAlpha)
{
    thor::ParticleSystem system;
    system.addEmitter([emitted = false](thor::EmissionInterface& target, sf::Time) mutable {
        if (!emitted)
            target.emitParticle(thor::Particle(sf::seconds(1.f)));
        emitted = true;
    });
    const thor::ParticleSystem::Affector colour = thor::AnimationAffector(thor::ColorAnimation(trailGradient()));
    const thor::ParticleSystem::Affector fade = thor::AnimationAffector(thor::FadeAnimation(0.f, 0.7f));
    system.addAffector(GetParam().colourFirst ? colour : fade);
    system.addAffector(GetParam().colourFirst ? fade : colour);
    std::vector<sf::Color> seen;
    // Added last, so it sees the colour after both affectors under test have run.
    system.addAffector([&seen](thor::Particle& particle, sf::Time) { seen.push_back(particle.color); });

    // With a life of one second this is progress 0.9, which lies 0.7 / 0.8 = 0.875 of the way from
    // the stop at 0.2 to the one at 1. Red is then 255 − 155 · 0.875 = 119.4, cut to 119.
    system.update(sf::seconds(0.9f));

    // At 0.9 the gradient gives (119, 103, 87, 255) and the fade-out 256 · 0.1 / 0.7 = 36.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], GetParam().color);
}

INSTANTIATE_TEST_SUITE_P(Affectors, ColorAnimationOrder,
                         testing::Values(OrderCase{"ColourThenFadeKeepsTheFade", true, sf::Color(119, 103, 87, 36)},
                                         OrderCase{"FadeThenColourLosesTheFade", false, sf::Color(119, 103, 87, 255)}),
                         [](const testing::TestParamInfo<OrderCase>& testInfo) {
                             // The result becomes part of the test's name, so gtest needs it to be
                             // unique and made of letters, digits or underscores.
                             return std::string(testInfo.param.name);
                         });

} // namespace
