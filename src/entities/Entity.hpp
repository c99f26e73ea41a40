// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/System/Time.hpp>

class Scene;

/// Every object of the game world: placed, turned, with a health. It is finished once its health is
/// 0 or less; the world then removes it at the end of the step, never during one.
class Entity : public sf::Transformable
{
public:
    virtual ~Entity() = default;

    /// Advances by one fixed step.
    virtual void update(sf::Time dt);

    virtual void draw(Scene& scene) = 0;

    /// The square around the centre with a side of twice the radius.
    virtual sf::FloatRect getBounds() const;

    /// How far the entity reaches from its centre, in pixels.
    virtual float getRadius() const = 0;

    int health;

protected:
    Entity(int initialHealth, sf::Vector2f position, float rotation);
};
