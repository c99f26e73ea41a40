// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "entities/Bullet.hpp"

#include "app/Application.hpp"
#include "presentation/Scene.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Contacts.hpp"
#include "world/Geometry.hpp"

#include <SfmlSeam.hpp>

#include <cmath>

namespace
{

/// Flight speeds, px per second.
constexpr float CannonBallSpeed = 200.f;
constexpr float SugarStickSpeed = 120.f;
/// A cannon ball's spin, degrees per second.
constexpr float CannonBallSpin = 200.f;

} // namespace

Bullet::Bullet(Application& application, World* owner, BulletKind bulletKind, float x, float y, float targetX,
               float targetY)
: Entity(1, {x, y}, 0.f)
, kind(bulletKind)
, sprite(application.assets.textures[kind == BulletKind::CannonBall ? TextureId::CannonBall : TextureId::SugarStick])
, velocity(targetX - x, targetY - y)
, world(owner)
{
    // Taken before the scaling below, which divides by it: with the target on the start, 0 / 0
    // would make the velocity, and with it every later position, not a number.
    const float distanceToTarget = length(velocity);
    // With the target 50 px to the right of the start, the offset (50, 0) becomes (-200, 0) for a
    // cannon ball and (120, 0) for a sugar stick.
    if (kind == BulletKind::CannonBall)
        velocity *= -CannonBallSpeed / distanceToTarget;
    else
        velocity *= SugarStickSpeed / distanceToTarget;
    setFlooredCentreOrigin(sprite);
    const sf::Vector2f size = seam::rectSize(sprite.getGlobalBounds());
    // The mean of half the width and half the height: a picture of 40 × 20 px gives 15.
    radius = (size.x + size.y) * 0.25f;
}

void Bullet::update(sf::Time dt)
{
    const float seconds = dt.asSeconds();
    setPosition(getPosition() + velocity * seconds);
    if (kind == BulletKind::CannonBall)
    {
        rotate(seam::degrees(seconds * CannonBallSpin));
        applyCannonBallContacts(*world, *this);
    }
    else
    {
        // y grows downwards, so a velocity of (0, 120) gives 90 degrees, a quarter turn clockwise.
        // Before the first update the rotation is still 0.
        setRotation(seam::degrees(
            static_cast<float>(std::atan2(static_cast<double>(velocity.y), static_cast<double>(velocity.x))) *
            DegreesPerRadian));
        applySugarStickContacts(*world, *this);
    }
}

void Bullet::draw(Scene& scene) { scene.drawAttached(sprite, *this); }

float Bullet::getRadius() const { return radius; }
