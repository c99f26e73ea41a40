// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/EntitySled.hpp"
#include "entities/PowerUp.hpp"

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

// Checks when a health power-up is picked up, what it does for the wheel and how it wobbles. The
// helper hands the power-up to the stage's world and returns a reference to it. Tests then either
// update that power-up alone, or step the whole stage, which also removes the used-up ones from
// the world.
PowerUp& addPowerUp(GameStage& stage, sf::Vector2f at)
{
    return stage.add(std::make_unique<PowerUp>(stage.application(), &stage.world, PowerUpKind::Health, at.x, at.y));
}

struct PickupCase
{
    const char* name;
    float distance;
    int wheelHealthBefore;
    bool pickedUp;
};

class PowerUpPickup : public ::testing::TestWithParam<PickupCase>
{
};

TEST_P(PowerUpPickup, SledWithinReachRepairsTheWheelToFull)
{
    GameStage stage;
    const PickupCase pickup = GetParam();
    stage.sled().setPosition({0.f, -400.f});
    // The offset is purely vertical, so it equals the distance between sled and power-up.
    PowerUp& powerUp = addPowerUp(stage, {0.f, -400.f + pickup.distance});
    stage.world.wheel.health = pickup.wheelHealthBefore;

    powerUp.update(TimeStep);

    EXPECT_EQ(powerUp.health <= 0, pickup.pickedUp);
    EXPECT_EQ(stage.world.wheel.health, pickup.pickedUp ? 10 : pickup.wheelHealthBefore);
}

// The reach excludes its limit: 99.9 px picks up, 100 px does not. Health is set to 10 rather than
// added to, even from -2.
INSTANTIATE_TEST_SUITE_P(Distances, PowerUpPickup,
                         ::testing::Values(PickupCase{"JustWithinReach", 99.9f, 3, true},
                                           PickupCase{"ExactlyAtReach", 100.f, 3, false},
                                           PickupCase{"WheelBroken", 10.f, -2, true},
                                           PickupCase{"WheelAtZero", 10.f, 0, true},
                                           PickupCase{"WheelFull", 10.f, 10, true}),
                         CaseName());

TEST(PowerUp, TwoWithinReachAreBothUsedUpInOneStep)
{
    GameStage stage;
    stage.step();
    stage.sled().setPosition({0.f, -400.f});
    // Both lie 30 px from the sled; whichever comes second is used up although the wheel is
    // already full.
    addPowerUp(stage, {30.f, -400.f});
    addPowerUp(stage, {-30.f, -400.f});
    stage.world.wheel.health = 4;

    stage.step();
    EXPECT_EQ(countOf<PowerUp>(stage.world), 0);
    EXPECT_EQ(stage.world.wheel.health, 10);
}

TEST(PowerUp, WobbleFollowsTheWorldsStepCountNotItsAge)
{
    GameStage stage;
    PowerUp& powerUp = addPowerUp(stage, {500.f, 0.f});
    // The expected angles fit 50 · sin(stepCount / 20) degrees: 31 gives 50 · sin(1.55), about
    // 49.99, and 63 gives 50 · sin(3.15), about -0.42, which reads back as 359.58.
    const struct
    {
        std::uint64_t stepCount;
        float rotation;
    } cases[] = {{0, 0.f}, {31, 49.99f}, {63, 360.f - 0.42f}, {94, 360.f - 50.f}}; // negative angles wrap
    for (const auto& moment : cases)
    {
        stage.world.stepCount = moment.stepCount;
        powerUp.update(TimeStep);
        EXPECT_NEAR(seam::asDegrees(powerUp.getRotation()), moment.rotation, 0.05f) << "step count " << moment.stepCount;
    }
}

} // namespace
