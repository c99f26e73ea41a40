// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ColorGradient.hpp>

#include <gtest/gtest.h>

#include <ostream>

namespace
{

struct SampleCase
{
    float position;
    sf::Color color;
};

void PrintTo(const SampleCase& testCase, std::ostream* out) { *out << "position " << testCase.position; }

class ColorGradientSample : public testing::TestWithParam<SampleCase>
{
};

TEST_P(ColorGradientSample, BlendsEveryChannelBetweenTheStopsAround)
{
    // Stops given out of order, and one given twice: the gradient keeps them in order, each once.
    thor::ColorGradient gradient;
    gradient[1.f] = sf::Color(128, 128, 128, 0);
    gradient[0.2f] = sf::Color::Red;
    gradient[0.f] = sf::Color::Yellow;
    gradient[0.2f] = sf::Color(255, 165, 0);

    EXPECT_EQ(gradient.sampleColor(GetParam().position), GetParam().color);
}

// Channels are truncated, alpha is blended like the others; at a stop its own colour comes back.
INSTANTIATE_TEST_SUITE_P(
    YellowOrangeClearGrey, ColorGradientSample,
    testing::Values(SampleCase{0.1f, sf::Color(255, 210, 0, 255)}, SampleCase{0.3f, sf::Color(239, 160, 16, 223)},
                    SampleCase{0.6f, sf::Color(191, 146, 64, 127)}, SampleCase{0.f, sf::Color::Yellow},
                    SampleCase{0.2f, sf::Color(255, 165, 0, 255)}, SampleCase{1.f, sf::Color(128, 128, 128, 0)}));

} // namespace
