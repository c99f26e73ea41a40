// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "entities/Bullet.hpp"

#include "app/Application.hpp"
#include "presentation/Scene.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Contacts.hpp"
#include "world/Geometry.hpp"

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
, velocity(targetX - x, targetY - y)
, world(owner)
{
    // Velocity still holds the raw offset to the target here, so its length is the distance;
    // coinciding points would make the divisions below yield NaN.
    const float distanceToTarget = length(velocity);
    if (kind == BulletKind::CannonBall)
    {
        sprite.setTexture(application.assets.textures[TextureId::CannonBall], false);
        // The minus sign turns the ball away from its target: start (100, 0) and target (0, 0)
        // give the offset (-100, 0), which times -2 becomes (200, 0).
        velocity *= -CannonBallSpeed / distanceToTarget;
    }
    else
    {
        sprite.setTexture(application.assets.textures[TextureId::SugarStick], false);
        velocity *= SugarStickSpeed / distanceToTarget;
    }
    setFlooredCentreOrigin(sprite);
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    // The mean of half the width and half the height, so a 40 × 20 px picture gets radius 15.
    radius = (bounds.width + bounds.height) * 0.25f;
}

void Bullet::update(sf::Time dt)
{
    const float seconds = dt.asSeconds();
    setPosition(getPosition() + velocity * seconds);
    if (kind == BulletKind::CannonBall)
    {
        rotate(seconds * CannonBallSpin);
        applyCannonBallContacts(*world, *this);
    }
    else
    {
        // Points the stick along its flight, the same angle on every step since velocity stays
        // fixed: (0, 120), straight down the screen, gives 90 degrees.
        setRotation(static_cast<float>(std::atan2(static_cast<double>(velocity.y), static_cast<double>(velocity.x))) *
                    DegreesPerRadian);
        applySugarStickContacts(*world, *this);
    }
}

void Bullet::draw(Scene& scene) { scene.drawAttached(sprite, *this); }

float Bullet::getRadius() const { return radius; }
