// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/UniversalEmitter.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace
{

/// Keeps what an emitter emits, call by call.
class Collector : public thor::EmissionInterface
{
public:
    // Stores a copy, so a test can still inspect each particle after the emitter's call has
    // returned.
    void emitParticle(const thor::Particle& particle) override { particles.push_back(particle); }

    std::vector<thor::Particle> particles;
};

// One row of the rate test: a fresh emitter is called `calls` times, each time with the same step.
struct RateCase
{
    // Serves both as the printed value and as the suffix of the test's name, where gtest accepts
    // only unique names without spaces.
    const char* name;
    float rate;
    std::int64_t stepMicroseconds;
    int calls;
    std::vector<std::size_t> firstCounts; // particles emitted by each of the first calls
    // Checked over the whole run, so a small loss per call that the first counts would not show
    // still appears here.
    std::size_t total;
};

// Names the case in test listings (otherwise gtest shows its bytes).
void PrintTo(const RateCase& testCase, std::ostream* out) { *out << testCase.name; }

class UniversalEmitterRate : public testing::TestWithParam<RateCase>
{
};

// Snowfall gains 30 × 0.016666 = 0.49998 particles a call: 0.49998, 0.99996, then 1.49994, so the
// third call is the first to emit and carries 0.49994 on. After 3600 calls the sum is 1799.928,
// hence 1799 in total.
TEST_P(UniversalEmitterRate, FractionsOfAParticleCarryOverToTheNextCall)
{
    thor::UniversalEmitter emitter;
    emitter.setEmissionRate(GetParam().rate);
    Collector collector;
    std::vector<std::size_t> counts;

    for (int call = 0; call < GetParam().calls; ++call)
    {
        // The collector is never emptied, so a call's own count is the growth in size across it.
        const std::size_t before = collector.particles.size();
        emitter(collector, sf::microseconds(GetParam().stepMicroseconds));
        counts.push_back(collector.particles.size() - before);
    }

    // Cuts the counts down to the calls the row lists. A row needs at least as many calls as
    // listed counts, or zeros would be appended here.
    counts.resize(GetParam().firstCounts.size());
    EXPECT_EQ(counts, GetParam().firstCounts);
    EXPECT_EQ(collector.particles.size(), GetParam().total);
}

// 16666 µs is a little less than 1/60 s, so a minute of steps falls one particle short of rate × 60.
INSTANTIATE_TEST_SUITE_P(
    Rates, UniversalEmitterRate,
    testing::Values(RateCase{"Snowfall", 30.f, 16666, 3600, {0, 0, 1, 0, 1, 0, 1}, 1799},
                    RateCase{"Trail", 50.f, 16666, 3600, {0, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0}, 2999},
                    RateCase{"SnowfallPresimulation", 30.f, 300000, 20, std::vector<std::size_t>(20, 9), 180}),
    [](const testing::TestParamInfo<RateCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(UniversalEmitter, DefaultsEmitOneWhiteParticleAtRestASecondThatLivesOneSecond)
{
    thor::UniversalEmitter emitter;
    Collector collector;

    // At one particle a second, half a second emits nothing. The second half brings the sum to
    // exactly 1, as 0.5 has no rounding error in binary, and that is enough to emit.
    emitter(collector, sf::seconds(0.5f));
    ASSERT_TRUE(collector.particles.empty());
    emitter(collector, sf::seconds(0.5f));

    ASSERT_EQ(collector.particles.size(), 1u);
    const thor::Particle& particle = collector.particles[0];
    EXPECT_EQ(thor::getTotalLifetime(particle), sf::seconds(1.f));
    // The particle starts at age zero, although the step that emitted it was half a second long.
    EXPECT_EQ(thor::getElapsedLifetime(particle), sf::Time::Zero);
    EXPECT_EQ(particle.position, sf::Vector2f(0.f, 0.f));
    EXPECT_EQ(particle.velocity, sf::Vector2f(0.f, 0.f));
    EXPECT_EQ(particle.rotation, 0.f);
    EXPECT_EQ(particle.rotationSpeed, 0.f);
    EXPECT_EQ(particle.scale, sf::Vector2f(1.f, 1.f));
    EXPECT_EQ(particle.color, sf::Color::White);
}

TEST(UniversalEmitter, EveryParticleDrawsEachPropertyOnceInAFixedOrder)
{
    // Each distribution returns the number of the draw, so a particle shows which draw went where. The
    // order is part of what makes a seeded random engine repeat the same particles.
    int draw = 0;
    // Captures the counter by reference, so every copy of this lambda held by a distribution
    // advances the same sequence.
    const auto next = [&draw] { return static_cast<float>(draw++); };
    thor::UniversalEmitter emitter;
    emitter.setEmissionRate(2.f);
    // The offset of 1000 keeps the lifetime of draw 0 above zero.
    emitter.setParticleLifetime([&draw] { return sf::microseconds(1000 + draw++); });
    emitter.setParticlePosition([next] { return sf::Vector2f(next(), 0.f); });
    emitter.setParticleVelocity([next] { return sf::Vector2f(next(), 0.f); });
    emitter.setParticleRotation([next] { return next(); });
    emitter.setParticleRotationSpeed([next] { return next(); });
    emitter.setParticleScale([next] { return sf::Vector2f(next(), 0.f); });
    emitter.setParticleColor([&draw] { return sf::Color(static_cast<std::uint8_t>(draw++), 0, 0); });
    Collector collector;

    // Two particles come from this single call, so the draws must finish for one before they begin
    // for the next.
    emitter(collector, sf::seconds(1.f));

    ASSERT_EQ(collector.particles.size(), 2u);
    for (int index = 0; index < 2; ++index)
    {
        const thor::Particle& particle = collector.particles[static_cast<std::size_t>(index)];
        // Seven properties take seven draws: the first particle holds draws 0 to 6, the second 7
        // to 13, ending with 13 in its red channel.
        const int first = 7 * index;
        EXPECT_EQ(thor::getTotalLifetime(particle), sf::microseconds(1000 + first)) << "particle " << index;
        EXPECT_EQ(particle.position.x, static_cast<float>(first + 1)) << "particle " << index;
        EXPECT_EQ(particle.velocity.x, static_cast<float>(first + 2)) << "particle " << index;
        EXPECT_EQ(particle.rotation, static_cast<float>(first + 3)) << "particle " << index;
        EXPECT_EQ(particle.rotationSpeed, static_cast<float>(first + 4)) << "particle " << index;
        EXPECT_EQ(particle.scale.x, static_cast<float>(first + 5)) << "particle " << index;
        EXPECT_EQ(particle.color.r, first + 6) << "particle " << index;
    }
}

} // namespace
