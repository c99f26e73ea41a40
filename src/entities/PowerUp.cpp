// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "entities/PowerUp.hpp"

#include "app/Application.hpp"
#include "presentation/Scene.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Contacts.hpp"
#include "world/Geometry.hpp"
#include "world/World.hpp"

#include <SfmlSeam.hpp>

namespace
{

/// The wobble: steps per radian of its swing, and its amplitude in degrees.
constexpr float WobbleStepsPerRadian = 20.f;
constexpr float WobbleAmplitude = 50.f;

} // namespace

PowerUp::PowerUp(Application& application, World* owner, PowerUpKind powerUpKind, float x, float y)
: Entity(1, {x, y}, 0.f)
, kind(powerUpKind)
, sprite(application.assets.textures[TextureId::PowerUpHealth])
, world(owner)
{
    setFlooredCentreOrigin(sprite);
    const sf::Vector2f size = seam::rectSize(sprite.getGlobalBounds());
    radius = (size.x + size.y) * 0.25f;
}

void PowerUp::update(sf::Time)
{
    // All power-ups swing in step with each other: the swing follows the world's clock, not their age.
    const float steps = static_cast<float>(static_cast<double>(world->stepCount));
    setRotation(seam::degrees(sine(steps / WobbleStepsPerRadian) * WobbleAmplitude));
    applyPowerUpPickup(*world, *this);
}

void PowerUp::draw(Scene& scene) { scene.drawAttached(sprite, *this); }

float PowerUp::getRadius() const { return radius; }
