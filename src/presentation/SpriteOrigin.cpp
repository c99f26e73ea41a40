// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "presentation/SpriteOrigin.hpp"

#include <SfmlSeam.hpp>

#include <SFML/Graphics/Sprite.hpp>

#include <cmath>

// Floors half of each side of the sprite's unscaled local size, so 51 by 40 px gives the origin
// (25, 20).
void setFlooredCentreOrigin(sf::Sprite& sprite)
{
    const sf::Vector2f size = seam::rectSize(sprite.getLocalBounds());
    sprite.setOrigin({std::floor(size.x * 0.5f), std::floor(size.y * 0.5f)});
}
