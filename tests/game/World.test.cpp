// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/Bullet.hpp"
#include "entities/PowerUp.hpp"

#include <SfmlSeam.hpp>

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

/// Counts its updates and, on its first one, adds a child entity to the world.
class SpawningEntity : public Entity
{
public:
    SpawningEntity(World& owner, bool spawns)
    : Entity(1, {0.f, -200.f}, 0.f)
    , world(owner)
    , spawnsChild(spawns)
    {
    }

    void update(sf::Time) override
    {
        ++updates;
        if (spawnsChild && updates == 1)
        {
            // The child is built with false, so it adds no entity of its own. Its address is taken
            // before the move, which leaves created empty.
            auto created = std::make_unique<SpawningEntity>(world, false);
            child = created.get();
            world.addEntity(std::move(created));
        }
    }

    void draw(Scene&) override {}
    float getRadius() const override { return 1.f; }

    int updates = 0;
    // Not owned: the world holds the child, so this pointer is good only while the world keeps
    // that entity.
    SpawningEntity* child = nullptr;

private:
    World& world;
    bool spawnsChild;
};

TEST(World, SledIsTheFirstEntityAndKeysGrowWithEveryAddition)
{
    GameStage stage;
    EXPECT_EQ(stage.world.entities.begin()->first, 1u);
    EXPECT_EQ(stage.sled().getPosition(), sf::Vector2f(0.f, -400.f));
    EXPECT_EQ(seam::asDegrees(stage.sled().getRotation()), 270.f);

    stage.world.fireCannon();
    EXPECT_EQ(stage.world.entities.rbegin()->first, 2u);
    // The counter holds the key given last, not the next free one: after the ball took 2 it still
    // reads 2.
    EXPECT_EQ(stage.world.nextEntityKey, 2u);
}

TEST(World, EntityAddedDuringThePassIsKeptAndFirstUpdatedInTheNextStep)
{
    GameStage stage;
    SpawningEntity& parent = stage.add(std::make_unique<SpawningEntity>(stage.world, true));

    stage.step();
    ASSERT_NE(parent.child, nullptr);
    EXPECT_EQ(parent.updates, 1);
    // The child joined the world during the parent's first update but was not visited in that
    // pass, so it stays one update behind the parent from here on.
    EXPECT_EQ(parent.child->updates, 0);
    EXPECT_EQ(countOf<SpawningEntity>(stage.world), 2);

    stage.step();
    EXPECT_EQ(parent.updates, 2);
    EXPECT_EQ(parent.child->updates, 1);
}

TEST(World, FinishedEntitiesStayUntilTheRemovalPassOfTheirStep)
{
    GameStage stage;
    // The stick dies to the first ball; the second ball, later in the same pass, still finds it.
    Bullet& stick = stage.add(std::make_unique<Bullet>(stage.application(), &stage.world, BulletKind::SugarStick,
                                                        600.f, 300.f, 0.f, 300.f));
    Bullet& first = stage.add(std::make_unique<Bullet>(stage.application(), &stage.world, BulletKind::CannonBall,
                                                        590.f, 300.f, 0.f, 300.f));
    Bullet& second = stage.add(std::make_unique<Bullet>(stage.application(), &stage.world, BulletKind::CannonBall,
                                                         610.f, 300.f, 0.f, 300.f));
    // The update pass is run by hand, since a full step would also remove the finished entities
    // before they could be looked at. The pointers are copied first, so the loop doesn't walk the
    // map while updates run.
    std::vector<Entity*> present;
    for (auto& [key, entity] : stage.world.entities)
        present.push_back(entity.get());
    for (Entity* entity : present)
        entity->update(TimeStep);
    EXPECT_EQ(stick.health, 0);
    EXPECT_EQ(first.health, 0);
    EXPECT_EQ(second.health, 0);
    EXPECT_EQ(countOf<Bullet>(stage.world), 3);

    stage.step();
    EXPECT_EQ(countOf<Bullet>(stage.world), 0);
}

struct EdgeCase
{
    const char* name;
    sf::Vector2f position;
    bool stays;
};

class WorldPlayArea : public ::testing::TestWithParam<EdgeCase>
{
};

// A health power-up never moves and reaches 40 px, so its play area runs from (-1000, -580) to (1000, 580).
TEST_P(WorldPlayArea, LowerEdgesAreInsideAndUpperEdgesOutside)
{
    GameStage stage;
    const EdgeCase edge = GetParam();
    PowerUp& powerUp = stage.add(std::make_unique<PowerUp>(stage.application(), &stage.world, PowerUpKind::Health,
                                                           edge.position.x, edge.position.y));
    // The limits in the table hold only for this radius: 960 + 40 = 1000 across and 540 + 40 = 580
    // down.
    ASSERT_EQ(powerUp.getRadius(), 40.f);

    stage.step();
    EXPECT_EQ(countOf<PowerUp>(stage.world), edge.stays ? 1 : 0);
}

// The cases 0.01 beside a limit stay distinct from it as floats, whose neighbours near 1000 lie
// about 0.00006 apart.
INSTANTIATE_TEST_SUITE_P(Edges, WorldPlayArea,
                         ::testing::Values(EdgeCase{"Left", {-1000.f, 0.f}, true},
                                           EdgeCase{"BeyondLeft", {-1000.01f, 0.f}, false},
                                           EdgeCase{"Right", {1000.f, 0.f}, false},
                                           EdgeCase{"JustInsideRight", {999.99f, 0.f}, true},
                                           EdgeCase{"Top", {0.f, -580.f}, true},
                                           EdgeCase{"Bottom", {0.f, 580.f}, false}),
                         CaseName());

TEST(World, LoopMusicStartsInUpdate1651AndThenEvery3285)
{
    GameStage stage;
    EXPECT_EQ(stage.sounds.music(), std::vector<MusicId>{MusicId::Intro1});

    stage.world.gameOver = true; // no waves: this runs for 80 seconds of game time
    // After 1650 updates only the intro has been started; update 1651 starts the loop, and the
    // next start comes in update 1651 + 3285 = 4936, as a second Loop1 entry in the list.
    stage.step(1650);
    EXPECT_EQ(stage.sounds.music().size(), 1u);
    stage.step(1);
    EXPECT_EQ(stage.sounds.music(), (std::vector<MusicId>{MusicId::Intro1, MusicId::Loop1}));
    stage.step(3284);
    EXPECT_EQ(stage.sounds.music().size(), 2u);
    stage.step(1);
    EXPECT_EQ(stage.sounds.music(), (std::vector<MusicId>{MusicId::Intro1, MusicId::Loop1, MusicId::Loop1}));
}

TEST(World, GameEndsInTheStepTheWheelFallsBelowOneAndStaysOver)
{
    GameStage stage;
    // Lets wave 1 begin first, so that no wave starts in the steps whose health is under test.
    stage.step();
    stage.world.wheel.health = 1;
    stage.step();
    EXPECT_FALSE(stage.world.gameOver);

    stage.world.wheel.health = 0;
    stage.step();
    EXPECT_TRUE(stage.world.gameOver);
    const std::uint32_t wave = stage.world.waveNumber;

    stage.world.wheel.health = 10; // a power-up picked up later
    // 1900 steps outlast the 1800 after which a running game brings the next wave, so an unchanged
    // wave number means that waves have stopped. The restored health must not clear gameOver.
    stage.step(1900);
    EXPECT_TRUE(stage.world.gameOver);
    EXPECT_EQ(stage.world.waveNumber, wave) << "no wave starts after the game is over";
}

TEST(World, CannonFiresEvery25StepsAlsoAfterTheGameIsOver)
{
    GameStage stage;
    stage.world.wheel.health = 0;
    stage.step();
    ASSERT_TRUE(stage.world.gameOver);

    int shots = 0;
    // Firing is asked for before each step, as with a held key. With a gap of 26 steps the third
    // ball would wait until step 53 and the count would be 2.
    for (int step = 0; step < 51; ++step)
    {
        stage.world.fireCannon();
        stage.step();
        shots = stage.sounds.count(SoundId::CanonShot);
    }
    EXPECT_EQ(shots, 3) << "in steps 1, 26 and 51";
}

TEST(World, FirstGameOverFrameIsInColourAndEveryLaterOneGray)
{
    GameStage stage;
    stage.world.draw();
    EXPECT_EQ(stage.scene.renderStates().shader, nullptr);

    stage.world.wheel.health = 0;
    stage.step();
    EXPECT_EQ(stage.scene.renderStates().shader, nullptr) << "not before the frame is drawn";
    // This draw is the first after the end of the game. It leaves the gray shader in the scene's
    // render states, ready for the next frame; the step alone doesn't set it.
    stage.world.draw();
    EXPECT_EQ(stage.scene.renderStates().shader, &stage.application().assets.shaders[ShaderId::Grayscale]);
}

// The font's widths decide whether the big texts fit the places the display gives them.
TEST(World, DreamOverAndTheWaveLabelShowWholeOnTheScreen)
{
    GameStage stage;
    const sf::FloatRect gameOver = stage.world.gameOverText.getGlobalBounds();
    const float gameOverEnd = seam::rectPosition(gameOver).x + seam::rectSize(gameOver).x;
    EXPECT_GE(seam::rectPosition(gameOver).x, -960.f);
    EXPECT_LE(gameOverEnd, 930.f) << "\"Dream Over\" ends " << gameOverEnd;

    // A copy, so the new string leaves the world's own label alone. Two digits make the label
    // longer than in waves 1 to 9.
    sf::Text label = stage.world.waveText;
    label.setString("Dream Wave 12");
    const sf::FloatRect bounds = label.getGlobalBounds();
    EXPECT_GE(seam::rectPosition(bounds).y, -540.f);
    EXPECT_LE(seam::rectPosition(bounds).x + seam::rectSize(bounds).x, 0.f) << "in the upper left, clear of the wheel";
    EXPECT_GE(seam::rectSize(bounds).y, 30.f) << "tall enough to read";
}

} // namespace
