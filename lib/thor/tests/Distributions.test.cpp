#include <thor/Distribution.hpp>
#include <thor/Distributions.hpp>
#include <thor/Random.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(Distribution, ConstantAndFunctionSources)
{
    const thor::Distribution<float> constant(5);
    int calls = 0;
    const thor::Distribution<int> counter([&calls] { return ++calls; });

    EXPECT_EQ(constant(), 5.f);
    EXPECT_EQ(constant(), 5.f);
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(counter(), 2);
}

TEST(Random, IntegerRangeIncludesBothBounds)
{
    thor::setRandomSeed(7);
    bool sawMin = false;
    bool sawMax = false;
    for (int draw = 0; draw < 2000; ++draw)
    {
        const int value = thor::random(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        sawMin = sawMin || value == -2;
        sawMax = sawMax || value == 2;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(Random, SameSeedRepeatsTheSequence)
{
    const auto draws = [] {
        std::vector<float> values;
        for (int draw = 0; draw < 10; ++draw)
            values.push_back(thor::random(0.f, 1.f));
        return values;
    };
    thor::setRandomSeed(42);
    const std::vector<float> first = draws();
    thor::setRandomSeed(42);
    EXPECT_EQ(draws(), first);
}

TEST(Distributions, UniformValuesStayInTheirRangeAndSpreadOverIt)
{
    thor::setRandomSeed(1);
    const auto speed = thor::Distributions::uniform(100.f, 250.f);
    const auto interval = thor::Distributions::uniform(sf::seconds(3.f), sf::seconds(4.f));
    const auto deviation = [] { return thor::randomDev(10.f, 2.f); };

    float lowestSpeed = 250.f;
    float highestSpeed = 100.f;
    for (int draw = 0; draw < 5000; ++draw)
    {
        const float value = speed();
        lowestSpeed = std::min(lowestSpeed, value);
        highestSpeed = std::max(highestSpeed, value);
        const sf::Time pause = interval();
        ASSERT_GE(pause, sf::seconds(3.f));
        ASSERT_LE(pause, sf::seconds(4.f));
        const float deviated = deviation();
        ASSERT_GE(deviated, 8.f);
        ASSERT_LE(deviated, 12.f);
    }
    EXPECT_GE(lowestSpeed, 100.f);
    EXPECT_LE(highestSpeed, 250.f);
    EXPECT_LT(lowestSpeed, 101.f);
    EXPECT_GT(highestSpeed, 249.f);
}

} // namespace
