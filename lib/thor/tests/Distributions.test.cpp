// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/Distribution.hpp>
#include <thor/Distributions.hpp>
#include <thor/Random.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{

// Checks random draws and the distributions built on them, where a distribution is called like a
// function and yields a new value each time. Seeding acts on state shared by all draws, so each
// random test seeds before it draws and a failure repeats. For the shapes, drawPoints takes a
// large sample, every point is checked against the bounds, and shareOf measures how evenly the
// rectangle and the disc are filled.
TEST(Distribution, ConstantAndFunctionSources)
{
    const thor::Distribution<float> constant(5);
    int calls = 0;
    const thor::Distribution<int> counter([&calls] { return ++calls; });

    EXPECT_EQ(constant(), 5.f);
    EXPECT_EQ(constant(), 5.f);
    // The function runs anew on each call; a value fixed at construction would give 1 twice.
    EXPECT_EQ(counter(), 1);
    EXPECT_EQ(counter(), 2);
}

TEST(Random, IntegerRangeIncludesBothBounds)
{
    thor::setRandomSeed(7);
    bool sawMin = false;
    bool sawMax = false;
    // With five equally likely values, the chance of missing a bound in 2000 draws is 0.8 to the
    // power of 2000, practically zero.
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
    // Without seeding again, the next ten draws would continue the sequence instead of repeating
    // it.
    thor::setRandomSeed(42);
    EXPECT_EQ(draws(), first);
}

TEST(Distributions, UniformValuesStayInTheirRangeAndSpreadOverIt)
{
    thor::setRandomSeed(1);
    const auto speed = thor::Distributions::uniform(100.f, 250.f);
    const auto interval = thor::Distributions::uniform(sf::seconds(3.f), sf::seconds(4.f));
    const auto deviation = [] { return thor::randomDev(10.f, 2.f); };

    // Each extreme starts at the opposite end of the range, so it must be moved by real draws to
    // pass the checks on spread.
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
    // About 5000 / 150 = 33 draws should fall in the last unit at either end, so finding none
    // points to a range that is cut short.
    EXPECT_LT(lowestSpeed, 101.f);
    EXPECT_GT(highestSpeed, 249.f);
}

/// Draws from a distribution with a fixed seed, so that a failure repeats.
std::vector<sf::Vector2f> drawPoints(const thor::Distribution<sf::Vector2f>& distribution)
{
    thor::setRandomSeed(5);
    std::vector<sf::Vector2f> points(20000);
    for (sf::Vector2f& point : points)
        point = distribution();
    return points;
}

// The points must not be empty, as the division would then be 0 / 0.
float shareOf(const std::vector<sf::Vector2f>& points, const std::function<bool(sf::Vector2f)>& predicate)
{
    return static_cast<float>(std::count_if(points.begin(), points.end(), predicate)) /
           static_cast<float>(points.size());
}

// Statistical checks on 20000 points: a share of 1/4 drifts by about 0.003, so 0.02 only fails on a real bias.
constexpr float ShareTolerance = 0.02f;

TEST(Distributions, RectCoversTheWholeRectangleEvenly)
{
    const sf::Vector2f center(0.f, -640.f);
    // The second argument is half the size: y runs over −640 ± 100, from −740 to −540, and x over
    // 0 ± 960.
    const std::vector<sf::Vector2f> points = drawPoints(thor::Distributions::rect(center, {960.f, 100.f}));

    sf::Vector2f lowest = points[0];
    sf::Vector2f highest = points[0];
    for (const sf::Vector2f point : points)
    {
        ASSERT_GE(point.x, -960.f);
        ASSERT_LE(point.x, 960.f);
        ASSERT_GE(point.y, -740.f);
        ASSERT_LE(point.y, -540.f);
        lowest = {std::min(lowest.x, point.x), std::min(lowest.y, point.y)};
        highest = {std::max(highest.x, point.x), std::max(highest.y, point.y)};
    }
    EXPECT_LT(lowest.x, -955.f);
    EXPECT_GT(highest.x, 955.f);
    EXPECT_LT(lowest.y, -739.f);
    EXPECT_GT(highest.y, -541.f);
    // x and y are drawn independently: each quarter of the rectangle gets a quarter of the points.
    EXPECT_NEAR(
        shareOf(points, [center](sf::Vector2f p) { return p.x < center.x && p.y < center.y; }), 0.25f, ShareTolerance);
    // Opposite quarters are compared because a y that rose with x would put half the points in
    // each of them.
    EXPECT_NEAR(shareOf(points, [center](sf::Vector2f p) { return p.x >= center.x && p.y >= center.y; }),
                0.25f,
                ShareTolerance);
}

TEST(Distributions, CircleIsEvenOverTheDiscsArea)
{
    const sf::Vector2f center(50.f, -30.f);
    const float radius = 20.f;
    const std::vector<sf::Vector2f> points = drawPoints(thor::Distributions::circle(center, radius));
    const auto distance = [center](sf::Vector2f point) { return std::hypot(point.x - center.x, point.y - center.y); };

    for (const sf::Vector2f point : points)
        ASSERT_LE(distance(point), radius + 1e-3f);
    // The inner disc of half the radius has a quarter of the area; points crowding the centre would give half.
    EXPECT_NEAR(shareOf(points, [&](sf::Vector2f p) { return distance(p) < radius / 2.f; }), 0.25f, ShareTolerance);
    // The ring outside 0.9 of the radius holds 1 − 0.9² = 0.19 of the area.
    EXPECT_NEAR(shareOf(points, [&](sf::Vector2f p) { return distance(p) > radius * 0.9f; }), 0.19f, ShareTolerance);
    // All the way round: a quarter of the points in each quadrant.
    EXPECT_NEAR(
        shareOf(points, [center](sf::Vector2f p) { return p.x < center.x && p.y < center.y; }), 0.25f, ShareTolerance);
    EXPECT_NEAR(
        shareOf(points, [center](sf::Vector2f p) { return p.x >= center.x && p.y < center.y; }), 0.25f, ShareTolerance);
    // The fourth quadrant needs no check, since the shares add up to 1.
    EXPECT_NEAR(
        shareOf(points, [center](sf::Vector2f p) { return p.x < center.x && p.y >= center.y; }), 0.25f, ShareTolerance);
}

TEST(Distributions, DeflectKeepsTheLengthAndTurnsAtMostTheGivenAngleEitherWay)
{
    const sf::Vector2f fall(0.f, 100.f);
    const std::vector<sf::Vector2f> points = drawPoints(thor::Distributions::deflect(fall, 10.f));

    // Positive angles are clockwise with y pointing down: for a point at (−100, 0) the cross
    // product is 0 · 0 − 100 · (−100) = 10000 and the dot product 0, which gives +90.
    float mostClockwise = 0.f;
    float mostAnticlockwise = 0.f;
    for (const sf::Vector2f point : points)
    {
        ASSERT_NEAR(std::hypot(point.x, point.y), 100.f, 1e-3f);
        // The signed angle from the direction to the point, in degrees.
        const float degrees =
            std::atan2(fall.x * point.y - fall.y * point.x, fall.x * point.x + fall.y * point.y) * 180.f / 3.14159265f;
        ASSERT_LE(std::abs(degrees), 10.f + 1e-3f);
        mostClockwise = std::max(mostClockwise, degrees);
        mostAnticlockwise = std::min(mostAnticlockwise, degrees);
    }
    // The 20000 draws spread over 20 degrees, so about 100 should land in the last 0.1 degree on
    // each side.
    EXPECT_GT(mostClockwise, 9.9f);
    EXPECT_LT(mostAnticlockwise, -9.9f);
}

} // namespace
