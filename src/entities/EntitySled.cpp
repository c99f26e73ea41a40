// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "entities/EntitySled.hpp"

#include "app/Application.hpp"
#include "audio/SoundPlayer.hpp"
#include "presentation/Scene.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Contacts.hpp"
#include "world/Geometry.hpp"
#include "world/World.hpp"

#include <SfmlSeam.hpp>

#include <cmath>

EntitySled* EntitySled::current = nullptr;

namespace
{

/// Added to the turning rate per step while D (or, negated, A) is held, degrees per step.
constexpr float TurnImpulse = 2.f * 0.1f;
/// The sled bounces off the wheel's rim, px from the centre.
constexpr float WheelRadius = 300.f;
/// Borders the sled bounces off, px from the centre lines: well inside the screen.
constexpr float SideLimit = 750.f;
constexpr float TopBottomLimit = 520.f;
/// The sled's reach for the play-area test, px.
constexpr float SledRadius = 10.f;
/// The least speed into an obstacle, px per step, whose bounce is heard. Thrust held against a
/// border or the rim keeps the sled there, meeting it again at 0.15 px a step on every step: a
/// buzz of sixty bounces a second, not a strike.
constexpr float AudibleImpact = 1.f;

} // namespace

EntitySled::EntitySled(float rotation, float x, float y, Application& application, World* owner)
: Entity(100, {x, y}, rotation)
, heading(rotation)
, sprite(application.assets.textures[TextureId::Santa])
, world(owner)
, trailEmission(owner->scene.attachSledTrail(*this))
{
    setFlooredCentreOrigin(sprite);
    current = this;
}

EntitySled::~EntitySled()
{
    // Forget a sled that is gone, rather than leave power-ups a dangling pointer.
    if (current == this)
        current = nullptr;
}

void EntitySled::update(sf::Time)
{
    steer();
    const sf::Vector2f from = getPosition();
    sf::Vector2f to = from + velocity;
    bounceOffWheel(from, to);
    bounceOffBorders(to);
    setPosition(to);
    setRotation(seam::degrees(heading));

    chargeSledDanger(*world, *this);
    if (buildCooldown > 0)
        --buildCooldown;
    if (isKeyPressed(sf::Keyboard::Key::S) && buildCooldown == 0)
        buildSegmentUnderSled(*world, *this);
}

void EntitySled::steer()
{
    const float turn = (isKeyPressed(sf::Keyboard::Key::D) ? TurnImpulse : 0.f) - (isKeyPressed(sf::Keyboard::Key::A) ? TurnImpulse : 0.f);
    const float thrust = isKeyPressed(sf::Keyboard::Key::W) ? Thrust : 0.f;
    const float angle = heading * RadiansPerDegree;
    velocity = velocity * Damping + sf::Vector2f(cosine(angle) * thrust, sine(angle) * thrust);
    angularVelocity = angularVelocity * Damping + turn;
    heading += angularVelocity;
}

void EntitySled::bounceOffWheel(sf::Vector2f from, sf::Vector2f to)
{
    const float distanceTo = length(to);
    const bool movingInwards = length(from) > distanceTo;
    // At the exact centre there is no direction to bounce in.
    if (!movingInwards || distanceTo >= WheelRadius || distanceTo == 0.f)
        return;
    const sf::Vector2f normal = to / distanceTo;
    const float alongNormal = velocity.x * normal.x + velocity.y * normal.y;
    velocity -= normal * (alongNormal * 2.f);
    soundBounce(-alongNormal);
}

void EntitySled::bounceOffBorders(sf::Vector2f& position)
{
    // Only a velocity pointing outwards is turned round, so a sled beyond a border comes back.
    // A bounce also puts the sled back on the border: with thrust held outwards, the damped velocity
    // after a bounce is outrun by the next step's thrust, and the sled would creep outwards for good.
    if ((position.x > SideLimit && velocity.x > 0.f) || (position.x < -SideLimit && velocity.x < 0.f))
    {
        soundBounce(std::abs(velocity.x));
        velocity.x = -velocity.x;
        position.x = std::copysign(SideLimit, position.x);
    }
    if ((position.y > TopBottomLimit && velocity.y > 0.f) || (position.y < -TopBottomLimit && velocity.y < 0.f))
    {
        soundBounce(std::abs(velocity.y));
        velocity.y = -velocity.y;
        position.y = std::copysign(TopBottomLimit, position.y);
    }
}

void EntitySled::soundBounce(float impactSpeed)
{
    if (impactSpeed >= AudibleImpact)
        world->soundPlayer.playSound(SoundId::SledBounce);
}

void EntitySled::draw(Scene& scene) { scene.drawAttached(sprite, *this); }

float EntitySled::getRadius() const { return SledRadius; }
