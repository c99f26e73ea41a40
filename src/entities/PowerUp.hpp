// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "entities/Entity.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <cstdint>

class Application;
class World;

enum class PowerUpKind : std::int32_t
{
    Health, ///< repairs the wheel to full health
};

/// A pick-up waiting where it was placed, wobbling, until the sled flies over it.
class PowerUp : public Entity
{
public:
    PowerUp(Application& application, World* world, PowerUpKind kind, float x, float y);

    void update(sf::Time dt) override;
    void draw(Scene& scene) override;
    float getRadius() const override;

    const PowerUpKind kind;

private:
    sf::Sprite sprite;
    /// Owns this power-up.
    World* world;
    float radius = 0.f;
};
