// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "world/Contacts.hpp"

#include "audio/SoundPlayer.hpp"
#include "entities/Bullet.hpp"
#include "entities/EntitySled.hpp"
#include "entities/PowerUp.hpp"
#include "entities/Snowman.hpp"
#include "world/Geometry.hpp"
#include "world/World.hpp"

#include <cstdint>

namespace
{

/// A sugar stick closer than this to the centre hits the wheel, px.
constexpr float WheelHitDistance = 300.f;
/// A cannon ball destroys a sugar stick closer than this, and wounds a snowman closer than that, px.
constexpr float StickHitDistance = 50.f;
constexpr float SnowmanHitDistance = 100.f;
/// The sled is safe within this distance of the centre (and in the upper half), px.
constexpr float SafeDistance = 550.f;
/// In danger, the alarm sounds on steps that are a multiple of this.
constexpr std::uint64_t AlarmCadenceSteps = 15;
/// In danger, the wheel loses one health each time the danger count reaches a multiple of this.
constexpr std::uint32_t DangerDamageSteps = 600;
/// Steps between two segments built.
constexpr int BuildCooldownSteps = 60;
/// The sled collects power-ups closer than this, px.
constexpr float PickupDistance = 100.f;

bool isSugarStick(const Entity& entity)
{
    const auto* bullet = dynamic_cast<const Bullet*>(&entity);
    return bullet && bullet->kind == BulletKind::SugarStick;
}

} // namespace

void applySugarStickContacts(World& world, Bullet& stick)
{
    const sf::Vector2f position = stick.getPosition();
    if (length(position) < WheelHitDistance)
    {
        world.soundPlayer.playSound(SoundId::Hit);
        --world.wheel.health;
        stick.health = 0;
        if (world.wheel.health == 2)
            world.spawnPowerUp();
        return;
    }

    const std::optional<SegmentCell> cell = world.segmentRing.hitTest(position);
    if (cell && world.segmentRing.health(*cell) != 0)
    {
        world.soundPlayer.playSound(SoundId::Hit);
        world.segmentRing.damage(*cell);
        stick.health = 0;
    }
}

void applyCannonBallContacts(World& world, Bullet& ball)
{
    const sf::Vector2f position = ball.getPosition();
    for (auto& [key, entity] : world.entities)
    {
        if (isSugarStick(*entity) && distance(entity->getPosition(), position) < StickHitDistance)
        {
            entity->health = 0;
            ball.health = 0;
        }
        if (dynamic_cast<const Snowman*>(entity.get()) && distance(entity->getPosition(), position) < SnowmanHitDistance)
        {
            --entity->health;
            ball.health = 0;
        }
    }
}

void chargeSledDanger(World& world, EntitySled& sled)
{
    const sf::Vector2f position = sled.getPosition();
    const bool inDanger = position.y > 0.f || length(position) > SafeDistance;
    if (!inDanger)
        sled.dangerSteps = 0;
    else if (world.stepCount % AlarmCadenceSteps == 0)
        world.soundPlayer.playSound(SoundId::Alarm);

    ++sled.dangerSteps;
    if (sled.dangerSteps % DangerDamageSteps == 0)
        --world.wheel.health;
}

void buildSegmentUnderSled(World& world, EntitySled& sled)
{
    if (const std::optional<SegmentCell> cell = world.segmentRing.hitTest(sled.getPosition()))
    {
        world.segmentRing.build(*cell);
        sled.buildCooldown = BuildCooldownSteps;
    }
}

void applyPowerUpPickup(World& world, PowerUp& powerUp)
{
    const EntitySled* sled = EntitySled::current;
    if (sled && distance(powerUp.getPosition(), sled->getPosition()) < PickupDistance)
    {
        world.wheel.health = BriskoWheel::FullHealth;
        powerUp.health = 0;
    }
}
