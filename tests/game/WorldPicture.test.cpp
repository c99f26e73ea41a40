// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// The rules of the game a player sees on the screen: each test steps a seeded world and looks at
// frames drawn by the game's own drawing code into an off-screen texture.
#include "FramePicture.hpp"
#include "GameStage.hpp"

#include "entities/Snowman.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace
{

/// What Right gives the wheel each step it is held (Left the same, negated).
constexpr float TurnInput = 160.f;
/// How far a colour must lie from the background's to count as drawn over it.
constexpr int Drawn = 40;

bool isWhite(sf::Color colour) { return colour.r >= 215 && colour.g >= 215 && colour.b >= 215; }
bool isPureWhite(sf::Color colour) { return colour.r >= 240 && colour.g >= 240 && colour.b >= 240; }
bool isIron(sf::Color colour) { return colour.r <= 56 && colour.g <= 56 && colour.b <= 56; }
bool isStickRed(sf::Color colour) { return colour.r >= 150 && colour.g <= 110 && colour.b <= 120; }
bool isSledRed(sf::Color colour) { return colour.r >= 110 && colour.g <= 45 && colour.b <= 60; }
bool isSpark(sf::Color colour) { return colour.r >= 150 && colour.g >= 60 && colour.g <= 230 && colour.b <= 50; }
bool isIce(sf::Color colour) { return colour.r <= 210 && colour.g >= 110 && colour.b >= 150; }
bool isAnything(sf::Color) { return true; }

sf::FloatRect squareAround(sf::Vector2f centre, float half)
{
    return designBox(centre.x - half, centre.y - half, centre.x + half, centre.y + half);
}

sf::Vector2f onCircle(float radius, float degrees)
{
    const float radians = degrees * 3.14159265f / 180.f;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

/// Pixels drawn over the sky in a 24 px square 345 px from the wheel's centre at the angle
/// (degrees, clockwise on the screen from right): nearly all of it where the cannon's muzzle reaches
/// beyond the wheel's teeth (they end at 310), none where the sky shows.
int cannonCover(const FramePicture& picture, const FramePicture& background, float degrees)
{
    return picture.countChanged(squareAround(onCircle(345.f, degrees), 12.f), isAnything, background, Drawn);
}

/// The angle, to a degree, at which the picture shows the cannon.
float cannonAngle(const FramePicture& picture, const FramePicture& background)
{
    float best = 0.f;
    int bestCover = -1;
    for (float degrees = -180.f; degrees < 180.f; ++degrees)
        if (const int cover = cannonCover(picture, background, degrees); cover > bestCover)
            best = degrees, bestCover = cover;
    return best;
}

/// Holds a turning key for 24 steps (0.4 s), then lets the wheel coast to rest.
void turnWheel(GameStage& stage, float input)
{
    for (int step = 0; step < 24; ++step)
    {
        stage.world.wheel.rotationInput = input;
        stage.step();
    }
    stage.step(180);
}

TEST(WorldPicture, RightTurnsTheWheelAndItsCannonClockwiseOnTheScreenAndLeftBack)
{
    GameStage stage;
    stage.stopSnow();
    stage.step();
    const FramePicture background = FramePicture::backgroundOf(stage);
    const FramePicture rest(stage);
    ASSERT_GE(cannonCover(rest, background, 0.f), 250) << "at the start the cannon points right";

    turnWheel(stage, TurnInput);
    const FramePicture right(stage);
    const float afterRight = cannonAngle(right, background);
    EXPECT_GE(afterRight, 10.f) << "Right turns the cannon clockwise on the screen";
    EXPECT_LE(afterRight, 90.f);
    EXPECT_GE(cannonCover(right, background, afterRight), 250);
    EXPECT_LE(cannonCover(right, background, 0.f), 60) << "the cannon has left its old angle";

    turnWheel(stage, -TurnInput);
    const FramePicture left(stage);
    const float afterLeft = cannonAngle(left, background);
    EXPECT_LE(afterLeft, afterRight - 10.f) << "Left turns it back, counterclockwise";
    EXPECT_LE(cannonCover(left, background, afterRight), 60);
}

/// The x (design px) of every cannon ball on the line of the unturned cannon, from beyond its
/// muzzle (365 px out) to short of the snowmen, left to right: runs of 12 to 40 columns holding dark
/// iron, at least 8 pixels of it in one column.
std::vector<float> ballsOnTheCannonsLine(const FramePicture& picture)
{
    std::vector<float> balls;
    std::optional<float> start;
    float end = 0.f;
    int peak = 0;
    const auto closeRun = [&] {
        if (start && end - *start + 1.f >= 12.f && end - *start + 1.f <= 40.f && peak >= 8)
            balls.push_back((*start + end) / 2.f);
        start.reset();
    };
    for (float x = 380.f; x < 635.f; ++x)
    {
        const int dark = picture.count(designBox(x, -15.f, x + 1.f, 15.f), isIron);
        if (dark < 2)
            continue;
        if (start && x - end > 6.f)
            closeRun();
        if (!start)
            start = x, peak = 0;
        end = x;
        peak = std::max(peak, dark);
    }
    closeRun();
    return balls;
}

TEST(WorldPicture, HeldUpPutsCannonBallsOnTheCannonsLine83PxApartThatFlyOutwards)
{
    GameStage stage;
    stage.stopSnow();
    stage.step();
    EXPECT_TRUE(ballsOnTheCannonsLine(FramePicture(stage)).empty()) << "nothing dark on the line before firing";

    // Up held for 51 steps: balls in its steps 1, 26 and 51, the first two on the line.
    for (int step = 0; step < 51; ++step)
    {
        stage.world.fireCannon();
        stage.step();
    }
    const FramePicture fired(stage);
    const std::vector<float> balls = ballsOnTheCannonsLine(fired);
    ASSERT_GE(balls.size(), 2u);
    for (std::size_t index = 1; index < balls.size(); ++index)
        EXPECT_NEAR(balls[index] - balls[index - 1], 83.f, 6.f) << "200 px/s for 25 steps";

    stage.step(40);
    // The innermost ball seen has flown on by 133 px (40 steps at 200 px/s) to a place of its own.
    const std::vector<float> later = ballsOnTheCannonsLine(FramePicture(stage));
    const float expected = balls.front() + 133.f;
    EXPECT_TRUE(std::any_of(later.begin(), later.end(), [expected](float x) { return std::abs(x - expected) <= 6.f; }))
        << "no cannon ball near x = " << expected << " 40 steps later";
}

struct Bands
{
    int left;
    int middle;
    int right;
};

/// Whether the point and those 4 px around it are white drawn over the sky: inside a snowman's
/// body, not on a sugar stick's thin white stripes or the sled's fur.
bool inWhiteBlob(const FramePicture& picture, const FramePicture& background, sf::Vector2f point)
{
    for (const sf::Vector2f offset : {sf::Vector2f(0.f, 0.f), sf::Vector2f(-4.f, 0.f), sf::Vector2f(4.f, 0.f),
                                      sf::Vector2f(0.f, -4.f), sf::Vector2f(0.f, 4.f)})
    {
        const sf::Vector2f at = point + offset;
        if (at.x < -960.f || at.x >= 960.f || at.y < -540.f || at.y >= 540.f)
            return false;
        const sf::Color colour = picture.at(at);
        const sf::Color sky = background.at(at);
        if (!isWhite(colour) || std::max({std::abs(colour.r - sky.r), std::abs(colour.g - sky.g),
                                          std::abs(colour.b - sky.b)}) <= Drawn)
            return false;
    }
    return true;
}

/// White blobs below the heads-up display: beyond 620 px left and right of the centre line, where
/// the snowmen walk, and within 560 px of it, where none may stand.
Bands snowmanWhite(const FramePicture& picture, const FramePicture& background)
{
    const auto white = [&](float left, float right) {
        int blobs = 0;
        for (float y = -470.f; y < 540.f; ++y)
            for (float x = left; x < right; ++x)
                blobs += inWhiteBlob(picture, background, {x, y});
        return blobs;
    };
    return {white(-960.f, -620.f), white(-560.f, 560.f), white(620.f, 960.f)};
}

/// Red of sugar sticks in flight between the snowmen and the wheel: outside its teeth and its cannon,
/// clear of the red sled.
int stickRed(const FramePicture& picture, const FramePicture& background)
{
    const auto red = [&](sf::FloatRect area) { return picture.countChanged(area, isStickRed, background, Drawn); };
    int inside = 0;
    for (float y = -318.f; y < 318.f; ++y)
    {
        const float half = std::sqrt(318.f * 318.f - y * y);
        inside += red(designBox(-half, y, half, y + 1.f));
    }
    return red(designBox(-610.f, -495.f, 610.f, 540.f)) - inside - red(designBox(318.f, -25.f, 385.f, 25.f))
           - red(designBox(-90.f, -470.f, 90.f, -330.f));
}

TEST(WorldPicture, FirstWavesSnowmenStandNearBothEdgesAndThrowSticksAtTheWheel)
{
    GameStage stage;
    stage.stopSnow();
    const FramePicture background = FramePicture::backgroundOf(stage);
    stage.step(180);
    ASSERT_EQ(countOf<Snowman>(stage.world), 3);
    int leftSide = 0;
    for (const auto& [key, entity] : stage.world.entities)
        if (dynamic_cast<const Snowman*>(entity.get()))
            leftSide += entity->getPosition().x < 0.f;
    ASSERT_TRUE(leftSide == 1 || leftSide == 2) << "this seed brings snowmen on both sides";

    const FramePicture picture(stage);
    const Bands white = snowmanWhite(picture, background);
    std::printf("snowmen's white: %d left, %d middle, %d right\n", white.left, white.middle, white.right);
    EXPECT_GE(white.left, 1000) << "a snowman near the left edge";
    EXPECT_GE(white.right, 1000) << "a snowman near the right edge";
    EXPECT_LE(white.middle, 300) << "none in the middle";

    int red = stickRed(picture, background);
    for (int step = 0; red < 50 && step < 720; step += 12)
    {
        stage.step(12);
        red = stickRed(FramePicture(stage), background);
    }
    EXPECT_GE(red, 50) << "no sugar stick in flight between the snowmen and the wheel within 15 s";
}

/// Pure white in the middle of the screen, within 600 px of the centre line, where the banner's
/// letters pass: the snowmen keep 640 px or more from it.
int middleWhite(const FramePicture& picture)
{
    return picture.count(designBox(-600.f, -250.f, 600.f, 300.f), isPureWhite);
}

/// Fewer pure white pixels than the banner's letters cover in the middle, far more than the game
/// shows there without them.
constexpr int BannerLeast = 4000;

TEST(WorldPicture, TheBannerSweepsAcrossTheMiddleAsTheSecondWaveBeginsAndIsThenGone)
{
    GameStage stage;
    stage.stopSnow();
    int firstWaveMost = 0;
    while (stage.world.waveNumber < 2)
    {
        stage.world.wheel.health = 10; // the snowmen must not win before the wave ends
        stage.step();
        const std::uint64_t step = stage.world.stepCount - stage.world.waveStartStep;
        if (stage.world.waveNumber == 1 && (step < 60 ? step % 6 == 0 : step % 120 == 0))
            firstWaveMost = std::max(firstWaveMost, middleWhite(FramePicture(stage)));
    }
    EXPECT_LT(firstWaveMost, BannerLeast) << "no banner in the first wave";
    EXPECT_EQ(stage.world.stepCount, 1801u) << "the second wave began 1800 steps after the first";

    int sweepLeast = 1 << 30;
    int goneMost = 0;
    for (int step = 0; step <= 80; ++step)
    {
        const int white = middleWhite(FramePicture(stage));
        if (step >= 7 && step <= 44)
            sweepLeast = std::min(sweepLeast, white);
        if (step >= 59)
            goneMost = std::max(goneMost, white);
        if (step == 20)
            FramePicture(stage).save("next-wave");
        stage.world.wheel.health = 10;
        stage.step();
    }
    EXPECT_GE(sweepLeast, BannerLeast) << "the banner's letters cross the middle in steps 7 to 44 of the wave";
    EXPECT_GE(sweepLeast, 2 * firstWaveMost);
    EXPECT_LT(goneMost, BannerLeast) << "the banner is gone from step 59 of the wave on";
}

/// Pure white where the "re" of "Dream Over" lies, between the wheel and the snowmen on the left.
int dreamOverWhite(const FramePicture& picture)
{
    return picture.count(designBox(-600.f, -150.f, -350.f, 50.f), isPureWhite);
}

/// Orange and yellow sparks of the sled's trail above the wheel and below the heads-up display,
/// away from the sled itself, whose gold trim and parcel would count too.
int trailSparks(GameStage& stage, const FramePicture& picture)
{
    const sf::Vector2f sled = stage.sled().getPosition();
    int sparks = 0;
    for (float y = -495.f; y < -330.f; ++y)
        for (float x = -400.f; x < 400.f; ++x)
            sparks += std::hypot(x - sled.x, y - sled.y) > 70.f && isSpark(picture.at({x, y}));
    return sparks;
}

TEST(WorldPicture, LeftAloneTheWheelGoesOutAndTheGameGoesOnInGrayButForTheTrail)
{
    GameStage stage;
    stage.step();
    const FramePicture start(stage);
    EXPECT_GE(start.meanSaturation(), 0.3) << "the game starts in colour";
    const int textBefore = dreamOverWhite(start);

    // The snowmen's sticks put out the wheel's lights within 150 s of play.
    int steps = 1;
    while (!stage.world.gameOver && steps < 150 * 60)
        stage.step(), ++steps;
    ASSERT_TRUE(stage.world.gameOver) << "the wheel still had lights after 150 s";
    std::printf("the wheel went out in step %d, in wave %u\n", steps, stage.world.waveNumber);
    // The frame in which the game ends is still in colour, every later one gray.
    const FramePicture lastInColour(stage);
    const FramePicture gray(stage);
    EXPECT_LT(gray.meanSaturation(), 0.03);
    EXPECT_LT(textBefore, 1000);
    EXPECT_GE(dreamOverWhite(gray), 4000) << "\"Dream Over\" across the middle of the screen";
    gray.save("dream-over");

    stage.step(30);
    const FramePicture later(stage);
    EXPECT_LT(later.meanSaturation(), 0.03) << "the picture stays gray";
    EXPECT_GE(later.countChanged(designBox(-960.f, -540.f, 960.f, 540.f), isAnything, gray, 8), 1920 * 1080 / 200)
        << "the game goes on: the picture moves";

    EXPECT_LT(trailSparks(stage, later), 30) << "no colour above the wheel before the sled flies";
    stage.holdSledKeys({sf::Keyboard::Key::W, sf::Keyboard::Key::D});
    int sparks = 0;
    for (int step = 0; sparks < 120 && step < 20 * 60; step += 6)
    {
        stage.step(6);
        sparks = trailSparks(stage, FramePicture(stage));
    }
    EXPECT_GE(sparks, 120) << "the flying sled's trail keeps its colours in the gray picture";
}

/// How the sled's deep red paint within 80 px of its start leans: the correlation of its pixels' x
/// and y. Its picture is long and narrow, upright at the start; turned clockwise on the screen its
/// upper end leans right (below 0, as y grows downwards), counterclockwise left (above 0).
double sledLean(const FramePicture& picture)
{
    double count = 0.0, sumX = 0.0, sumY = 0.0, sumXX = 0.0, sumYY = 0.0, sumXY = 0.0;
    for (int row = -480; row < -320; ++row)
        for (int column = -80; column < 80; ++column)
            if (isSledRed(picture.at({static_cast<float>(column), static_cast<float>(row)})))
            {
                const double x = column, y = row;
                count += 1.0, sumX += x, sumY += y, sumXX += x * x, sumYY += y * y, sumXY += x * y;
            }
    if (count < 100.0)
        return 0.0;
    const double covariance = sumXY / count - sumX * sumY / (count * count);
    const double spreadX = sumXX / count - sumX * sumX / (count * count);
    const double spreadY = sumYY / count - sumY * sumY / (count * count);
    return covariance / std::sqrt(spreadX * spreadY);
}

/// Holds the sled's keys for the steps, then lets it coast for a second and a half.
void pressSledKeys(GameStage& stage, std::set<sf::Keyboard::Key> keys, int steps)
{
    stage.holdSledKeys(std::move(keys));
    stage.step(steps);
    stage.holdSledKeys({});
    stage.step(90);
}

int redAtTheSledsStart(const FramePicture& picture) { return picture.count(designBox(-40.f, -460.f, 40.f, -340.f), isSledRed); }

/// Ice-blue pixels in the shield's rings (300 to 450 px from the centre) that were not so before.
int newIce(const FramePicture& picture, const FramePicture& before)
{
    int ice = 0;
    for (float y = -450.f; y < 450.f; ++y)
        for (float x = -450.f; x < 450.f; ++x)
        {
            const float distance = std::hypot(x, y);
            ice += distance >= 300.f && distance < 450.f && isIce(picture.at({x, y})) && !isIce(before.at({x, y}));
        }
    return ice;
}

TEST(WorldPicture, SledTurnsCounterclockwiseWithAClockwiseWithDFliesWithWAndBuildsIceWithS)
{
    GameStage stage;
    stage.stopSnow();
    stage.step();
    const FramePicture rest(stage);
    EXPECT_GE(redAtTheSledsStart(rest), 400) << "the sled starts above the wheel, 400 px from its centre";
    EXPECT_NEAR(sledLean(rest), 0.0, 0.3) << "upright";

    // A press of 9 steps turns the sled by some 45 degrees, coasting included.
    pressSledKeys(stage, {sf::Keyboard::Key::A}, 9);
    const FramePicture turnedA(stage);
    EXPECT_GT(sledLean(turnedA), 0.3) << "A turns the sled counterclockwise on the screen";
    pressSledKeys(stage, {sf::Keyboard::Key::D}, 9);
    pressSledKeys(stage, {sf::Keyboard::Key::D}, 9);
    const FramePicture turnedD(stage);
    EXPECT_LT(sledLean(turnedD), -0.3) << "D turns it clockwise";
    EXPECT_LT(newIce(turnedD, rest), 500) << "no ice before S";
    EXPECT_LT(trailSparks(stage, turnedD), 30) << "no sparks while the sled turns on the spot";

    // S builds a tile of ice where the sled stands; W then flies it off, leaving its trail.
    pressSledKeys(stage, {sf::Keyboard::Key::S}, 1);
    stage.holdSledKeys({sf::Keyboard::Key::W});
    int sparks = 0;
    for (int step = 0; step < 60; step += 10)
    {
        stage.step(10);
        sparks = std::max(sparks, trailSparks(stage, FramePicture(stage)));
    }
    stage.holdSledKeys({});
    const FramePicture flown(stage);
    EXPECT_LE(redAtTheSledsStart(flown), 150) << "the sled has left its start";
    EXPECT_GE(sparks, 60) << "a trail of sparks behind the flying sled";
    EXPECT_GE(newIce(flown, rest), 800) << "a tile of ice in the shield's rings";
}

/// Whether the pixel and its four neighbours show the sled's deep red: its paint, not the thin
/// stripes of a sugar stick.
bool inSledPaint(const FramePicture& picture, sf::Vector2f point)
{
    for (const sf::Vector2f offset : {sf::Vector2f(0.f, 0.f), sf::Vector2f(-1.f, 0.f), sf::Vector2f(1.f, 0.f),
                                      sf::Vector2f(0.f, -1.f), sf::Vector2f(0.f, 1.f)})
        if (!isSledRed(picture.at(point + offset)))
            return false;
    return true;
}

/// The sled's paint on the screen, away from the red of the wheel with its cannon (within 380 px of
/// the centre), of the snowmen's scarves (640 px or more from the centre line) and of the bar.
int sledPaintOnTheScreen(const FramePicture& picture)
{
    int paint = 0;
    for (float y = -539.f; y < 539.f; ++y)
        for (float x = -630.f; x < 630.f; ++x)
            paint += std::hypot(x, y) >= 380.f && (y < -522.f || y > -506.f) && inSledPaint(picture, {x, y});
    return paint;
}

TEST(WorldPicture, SledPressedAgainstTheTopBorderAndCirclingBesideItStaysOnTheScreen)
{
    GameStage stage;
    stage.stopSnow();
    stage.step();
    const auto fly = [&stage](std::set<sf::Keyboard::Key> keys, int steps) {
        stage.holdSledKeys(std::move(keys));
        for (int step = 0; step < steps; ++step)
        {
            stage.world.wheel.health = 10; // the snowmen must not win first
            stage.step();
        }
    };
    fly({sf::Keyboard::Key::W}, 720);
    const FramePicture pressed(stage);
    EXPECT_GE(sledPaintOnTheScreen(pressed), 100) << "12 s pressed against the top border";
    fly({sf::Keyboard::Key::W, sf::Keyboard::Key::D}, 780);
    const FramePicture circled(stage);
    EXPECT_GE(sledPaintOnTheScreen(circled), 100) << "13 s more circling beside it";
}

} // namespace
