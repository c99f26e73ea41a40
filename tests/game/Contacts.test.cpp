// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// The damage model as a whole: every kind of contact, with its effect on health and its sound.
#include "GameStage.hpp"

#include "entities/Bullet.hpp"
#include "entities/EntitySled.hpp"
#include "entities/PowerUp.hpp"
#include "entities/Snowman.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// Sets up one contact at a time on a fresh stage, runs a single update pass and compares health,
// power-ups, finished entities and hit sounds with the case's numbers. The helpers place bullets
// and motionless snowmen, and the pass leaves out the world's removal, so whatever a contact
// finished can still be counted. The separate tests at the end cover removal by a full world step
// and the sled at the wheel's centre.
Bullet& addBullet(GameStage& stage, BulletKind kind, sf::Vector2f at, sf::Vector2f target)
{
    return stage.add(std::make_unique<Bullet>(stage.application(), &stage.world, kind, at.x, at.y, target.x, target.y));
}

Snowman& addSnowman(GameStage& stage, sf::Vector2f at)
{
    Snowman& snowman = stage.add(std::make_unique<Snowman>(stage.application(), &stage.world, false, at.x, at.y));
    // Standing still and with 10 seconds to its next throw, it adds no movement or stick of its
    // own to the step under test.
    snowman.speed = 0.f;
    snowman.throwTimer = sf::seconds(10.f);
    return snowman;
}

/// Updates every entity present once, as the world's update pass does, without the waves around it.
void updateEntities(GameStage& stage)
{
    // An update may add entities, as a stick's hit can place a power-up, so the pass walks a list
    // taken beforehand; newcomers wait for the next pass.
    std::vector<Entity*> present;
    for (auto& [key, entity] : stage.world.entities)
        present.push_back(entity.get());
    for (Entity* entity : present)
        entity->update(TimeStep);
}

struct ContactCase
{
    const char* name;
    // Runs after the sled has been parked, so a case may move it again.
    std::function<void(GameStage&)> arrange;
    int wheelHealthAfter;
    // Includes power-ups already used up, since nothing is removed during the pass.
    int powerUpsAfter;
    int finishedAfter; ///< entities whose health is 0 or less after the update pass
    int hitSounds;
};

class DamageModel : public ::testing::TestWithParam<ContactCase>
{
};

TEST_P(DamageModel, ContactChangesOnlyHealthAndPlaysItsSound)
{
    GameStage stage;
    const ContactCase contact = GetParam();
    // Parked above the wheel, the sled is out of danger and away from the contacts, unless the
    // case moves it or puts something beside it.
    stage.sled().setPosition({0.f, -400.f});
    contact.arrange(stage);

    updateEntities(stage);

    EXPECT_EQ(stage.world.wheel.health, contact.wheelHealthAfter);
    EXPECT_EQ(countOf<PowerUp>(stage.world), contact.powerUpsAfter);
    int finished = 0;
    for (const auto& [key, entity] : stage.world.entities)
        finished += entity->health <= 0;
    EXPECT_EQ(finished, contact.finishedAfter);
    EXPECT_EQ(stage.sounds.count(SoundId::Hit), contact.hitSounds);
}

// A stick that reaches the wheel in this step: it starts 1 px outside the rim, flying inwards.
void stickHittingTheWheel(GameStage& stage, float y)
{
    addBullet(stage, BulletKind::SugarStick, {301.f, y}, {0.f, y});
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, DamageModel,
    ::testing::Values(
        ContactCase{"StickLeavingTheWheelAtTwoPlacesAPowerUp",
                    [](GameStage& stage) {
                        // The hit takes 3 to 2, which places the power-up; the one finished entity
                        // is the stick.
                        stage.world.wheel.health = 3;
                        stickHittingTheWheel(stage, 0.f);
                    },
                    2, 1, 1, 1},
        ContactCase{"StickTakingTheWheelFromTwoToOnePlacesNone",
                    [](GameStage& stage) {
                        stage.world.wheel.health = 2;
                        stickHittingTheWheel(stage, 0.f);
                    },
                    1, 0, 1, 1},
        ContactCase{"TwoSticksInOneStepPlaceOnlyWhereTwoIsLeft",
                    [](GameStage& stage) {
                        // The hits take 4 to 3 and then to 2, so only the second places a
                        // power-up, while both sticks are finished and heard.
                        stage.world.wheel.health = 4;
                        stickHittingTheWheel(stage, 0.f);
                        // 10 px off the axis, the step of about 2 px still ends inside the rim of
                        // 300: from (301, 10) to (299, 10), about 299.2 from the centre.
                        stickHittingTheWheel(stage, 10.f);
                    },
                    2, 1, 2, 2},
        ContactCase{"DangerZoneLossLandingOnTwoPlacesNone",
                    [](GameStage& stage) {
                        stage.world.wheel.health = 3;
                        stage.sled().setPosition({0.f, 200.f});
                        // This step makes it 600, at which the wheel loses a point: 3 to 2 as with
                        // a stick, but with no power-up and no hit sound.
                        stage.sled().dangerSteps = 599;
                    },
                    2, 0, 0, 0},
        ContactCase{"CannonBallWoundsEverySnowmanWithinReach",
                    [](GameStage& stage) {
                        // The single finished entity is the ball: a wounded snowman keeps health
                        // above 0, so this case shows that neither falls, not how much each lost.
                        addSnowman(stage, {600.f, 90.f});
                        addSnowman(stage, {600.f, -90.f});
                        addBullet(stage, BulletKind::CannonBall, {600.f, 0.f}, {0.f, 0.f});
                    },
                    10, 0, 1, 0},
        ContactCase{"CannonBallTakesAStickAndWoundsASnowmanTogether",
                    [](GameStage& stage) {
                        addSnowman(stage, {600.f, 90.f});
                        // Aimed outwards, the stick cannot reach the wheel, so its end is the
                        // ball's doing; stick and ball make the two finished.
                        addBullet(stage, BulletKind::SugarStick, {640.f, 0.f}, {800.f, 0.f});
                        addBullet(stage, BulletKind::CannonBall, {600.f, 0.f}, {0.f, 0.f});
                    },
                    10, 0, 2, 0},
        ContactCase{"CannonBallsNeverHitEachOtherNorTheSled",
                    [](GameStage& stage) {
                        // Sled and balls lie within 10 px of each other, so a contact between
                        // them, if it counted, would show as a finished entity.
                        stage.sled().setPosition({600.f, 10.f});
                        addBullet(stage, BulletKind::CannonBall, {600.f, 0.f}, {0.f, 0.f});
                        addBullet(stage, BulletKind::CannonBall, {600.f, 5.f}, {0.f, 5.f});
                    },
                    10, 0, 0, 0},
        ContactCase{"StickFarFromEverythingFliesOn",
                    [](GameStage& stage) { addBullet(stage, BulletKind::SugarStick, {700.f, 0.f}, {0.f, 0.f}); },
                    10, 0, 0, 0},
        ContactCase{"PowerUpAtFullHealthIsUsedUpAnyway",
                    [](GameStage& stage) {
                        // Placed 50 px from the parked sled, which uses it up in this step. It
                        // counts both as present and as finished, and the wheel stays at 10.
                        stage.add(std::make_unique<PowerUp>(stage.application(), &stage.world, PowerUpKind::Health, 0.f,
                                                            -450.f));
                    },
                    10, 1, 1, 0}),
    CaseName());

TEST(DamageModelSnowman, ThreeHitsInOneStepRemoveItAtTheEndOfThatStep)
{
    GameStage stage;
    Snowman& snowman = addSnowman(stage, {600.f, 0.f});
    addSnowman(stage, {-800.f, 0.f}); // keeps the next wave away
    stage.step();
    // The count is shared by all snowmen, so the test compares with this reading and not with a
    // fixed number.
    const int before = Snowman::liveCount;
    // Four balls, one more than needed: 3 - 4 = -1 shows that the last one still counts against a
    // snowman already at 0.
    for (int ball = 0; ball < 4; ++ball)
        addBullet(stage, BulletKind::CannonBall, {600.f, 0.f}, {0.f, 0.f});

    updateEntities(stage);
    EXPECT_EQ(snowman.health, -1) << "health is never clamped";
    EXPECT_EQ(Snowman::liveCount, before) << "still there until the removal pass";

    stage.step();
    EXPECT_EQ(Snowman::liveCount, before - 1);
}

TEST(DamageModelSled, AtTheExactCentreItNeitherBouncesNorBreaks)
{
    GameStage stage;
    EntitySled& sled = stage.sled();
    // Damped to (-0.96, 0), this step ends exactly on the centre, moving inwards.
    sled.setPosition({0.96f, 0.f});
    sled.velocity = {-1.f, 0.f};

    sled.update(TimeStep);

    // At the centre there is no outward direction to bounce along. A division by the zero distance
    // would leave NaN, which equals nothing and so fails these exact comparisons.
    EXPECT_EQ(sled.getPosition(), sf::Vector2f(0.f, 0.f));
    EXPECT_EQ(sled.velocity, sf::Vector2f(-0.96f, 0.f));
    EXPECT_EQ(stage.sounds.count(SoundId::SledBounce), 0);
}

} // namespace
