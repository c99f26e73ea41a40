// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "entities/Entity.hpp"

#include <SfmlSeam.hpp>

Entity::Entity(int initialHealth, sf::Vector2f position, float rotation)
: health(initialHealth)
{
    setPosition(position);
    setRotation(seam::degrees(rotation));
}

void Entity::update(sf::Time) {}

sf::FloatRect Entity::getBounds() const
{
    // Rotation plays no part, so the square stays upright: radius 10 at (100, 50) spans (90, 40)
    // to (110, 60).
    const float side = 2.f * getRadius();
    const sf::Vector2f position = getPosition();
    return {{position.x - side * 0.5f, position.y - side * 0.5f}, {side, side}};
}
