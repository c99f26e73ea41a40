// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "app/StepAccumulator.hpp"

#include "app/Constants.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

// Checks how StepAccumulator turns elapsed time into fixed steps. The table adds one amount of
// time, takes steps until refused, then compares the step count and the time left over; a separate
// test splits the time over two additions.
struct Pass
{
    std::int64_t accumulatedMicroseconds;
    int expectedSteps;
    std::int64_t expectedCarryMicroseconds;
};

class StepAccumulatorPass : public ::testing::TestWithParam<Pass>
{
};

TEST_P(StepAccumulatorPass, RunsOnlyWholeStepsBeyondTheAccumulatedTimeAndCarriesTheRest)
{
    const Pass pass = GetParam();
    StepAccumulator accumulator(TimeStep);
    accumulator.add(sf::microseconds(pass.accumulatedMicroseconds));

    int steps = 0;
    // Each granted step uses up one TimeStep, so the remainder is final only once takeStep has
    // refused.
    while (accumulator.takeStep())
        ++steps;

    EXPECT_EQ(steps, pass.expectedSteps);
    EXPECT_EQ(accumulator.pending().asMicroseconds(), pass.expectedCarryMicroseconds);
}

// For 40000, two steps of 16666 use 33332 and leave 6668, too little for a third.
INSTANTIATE_TEST_SUITE_P(Passes, StepAccumulatorPass,
                         ::testing::Values(Pass{16666, 0, 16666}, // exactly one step: the comparison is strict
                                           Pass{16667, 1, 1},
                                           Pass{40000, 2, 6668},
                                           Pass{1000000, 60, 40}, // after a stall: no cap on the catch-up
                                           Pass{0, 0, 0}));

TEST(StepAccumulator, CarriedTimeRunsTheStepInTheNextPass)
{
    StepAccumulator accumulator(TimeStep);
    accumulator.add(sf::microseconds(16666));
    EXPECT_FALSE(accumulator.takeStep());

    // The total is now 16667, just over one step, so one step runs and 1 µs stays.
    accumulator.add(sf::microseconds(1));
    EXPECT_TRUE(accumulator.takeStep());
    EXPECT_FALSE(accumulator.takeStep());
    EXPECT_EQ(accumulator.pending(), sf::microseconds(1));
}

} // namespace
