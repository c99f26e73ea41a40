// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/Random.hpp>

#include <chrono>
#include <random>

namespace thor
{
namespace
{

// Every draw comes from one function-local Mersenne Twister, while the distributions are built
// afresh for each call, so reseeding the engine is enough to repeat a sequence.
std::mt19937& engine()
{
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace

int random(int min, int max) { return std::uniform_int_distribution<int>(min, max)(engine()); }

float random(float min, float max) { return std::uniform_real_distribution<float>(min, max)(engine()); }

// The deviation must not be negative, or the bounds would swap; randomDev(10, 2) draws from [8,
// 12).
float randomDev(float middle, float deviation) { return random(middle - deviation, middle + deviation); }

void setRandomSeed(unsigned long seed) { engine().seed(static_cast<std::mt19937::result_type>(seed)); }

} // namespace thor
