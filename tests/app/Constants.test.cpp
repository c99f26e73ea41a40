// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "app/Constants.hpp"

#include <thor/Random.hpp>

#include <gtest/gtest.h>

namespace
{

// Pins the game's timing constants to the whole microseconds that sf::Time stores, then draws
// throw pauses and snowman speeds to check their bounds. Pauses must also come close to both ends
// of their range.
TEST(Constants, TimeValuesAreTruncatedToWholeMicroseconds)
{
    EXPECT_EQ(WheelAnimationTick.asMicroseconds(), 1000);
    EXPECT_EQ(WheelAnimationTick.asMilliseconds(), 1);
    EXPECT_EQ(ThrowIntervalMin.asMicroseconds(), 3000000);
    EXPECT_EQ(ThrowIntervalMax.asMicroseconds(), 4000000);
    EXPECT_EQ(SnowmanAnimationDuration.asMicroseconds(), 300000);
    // 1.f / 60.f is 0.016666668f: 16666.668 µs, truncated.
    EXPECT_EQ(TimeStep.asMicroseconds(), 16666);
    EXPECT_EQ(TimeStep.asMilliseconds(), 16);
    EXPECT_FLOAT_EQ(TimeStep.asSeconds(), 0.016666f);
}

TEST(Constants, SnowmanDistributionsStayInTheirRanges)
{
    // A fixed seed repeats the same draws on each run, so the spread checks give a stable result.
    // Even draws over one second would put about 50 of the 5000 in each outer 0.01 s.
    thor::setRandomSeed(3);
    // Each extreme starts at the opposite end, so the first pause inside the range replaces both.
    sf::Time shortestPause = ThrowIntervalMax;
    sf::Time longestPause = ThrowIntervalMin;
    for (int draw = 0; draw < 5000; ++draw)
    {
        const sf::Time pause = ThrowIntervalDistribution();
        shortestPause = std::min(shortestPause, pause);
        longestPause = std::max(longestPause, pause);
        const float speed = SnowmanSpeedDistribution();
        ASSERT_GE(speed, 100.f);
        ASSERT_LE(speed, 250.f);
    }
    EXPECT_GE(shortestPause, sf::seconds(3.f));
    EXPECT_LE(longestPause, sf::seconds(4.f));
    // Spread over the whole range, not stuck at one end.
    EXPECT_LT(shortestPause, sf::seconds(3.01f));
    EXPECT_GT(longestPause, sf::seconds(3.99f));
}

} // namespace
