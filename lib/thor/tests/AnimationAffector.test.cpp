// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/AnimationAffector.hpp>

#include <thor/ParticleSystem.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Sends one particle with a life of two seconds through an affector and records the ratio its
// animation receives in each update. The particle ages before it is affected, so the ratios are
// 0.5 / 2 = 0.25 and then 1.5 / 2 = 0.75.
TEST(AnimationAffector, AnimatesEachParticleAtTheShareOfItsLifeLived)
{
    thor::ParticleSystem system;
    system.addEmitter([emitted = false](thor::EmissionInterface& target, sf::Time) mutable {
        if (!emitted)
            target.emitParticle(thor::Particle(sf::seconds(2.f)));
        emitted = true;
    });
    std::vector<float> progress;
    system.addAffector(
        thor::AnimationAffector([&progress](thor::Particle&, float ratio) { progress.push_back(ratio); }));

    system.update(sf::seconds(0.5f));
    system.update(sf::seconds(1.f));

    ASSERT_EQ(progress.size(), 2u);
    EXPECT_NEAR(progress[0], 0.25f, 1e-6f);
    EXPECT_NEAR(progress[1], 0.75f, 1e-6f);
}

} // namespace
