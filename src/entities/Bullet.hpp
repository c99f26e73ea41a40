// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "entities/Entity.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>

class Application;
class World;

enum class BulletKind : std::int32_t
{
    CannonBall, ///< fired by the wheel, flies away from its target point
    SugarStick, ///< thrown by a snowman, flies towards its target point
};

/// A projectile flying straight at constant speed, testing its own hits after each move.
class Bullet : public Entity
{
public:
    /// The target point gives only the direction; it must differ from the start.
    Bullet(Application& application, World* world, BulletKind kind, float x, float y, float targetX, float targetY);

    void update(sf::Time dt) override;
    void draw(Scene& scene) override;
    float getRadius() const override;

    const BulletKind kind;

private:
    sf::Sprite sprite;
    /// px per second
    sf::Vector2f velocity;
    float radius = 0.f;
    /// Owns this bullet.
    World* world;
};
