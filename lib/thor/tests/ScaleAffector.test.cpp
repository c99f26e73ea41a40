// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ScaleAffector.hpp>

#include <gtest/gtest.h>

namespace
{

TEST(ScaleAffector, AddsFactorTimesSecondsRatherThanMultiplying)
{
    // The trail's sparks: 0.2 at birth, growing by 0.3 a second (0.1 across, to tell the axes apart).
    thor::Particle particle(sf::seconds(4.f));
    particle.scale = {0.2f, 0.2f};
    const thor::ScaleAffector grow({0.3f, 0.1f});

    // 180 steps of 16666 µs: 2.99988 s.
    for (int step = 0; step < 180; ++step)
        grow(particle, sf::microseconds(16666));

    EXPECT_NEAR(particle.scale.x, 1.1f, 1e-3f);
    EXPECT_NEAR(particle.scale.y, 0.5f, 1e-3f);
}

} // namespace
