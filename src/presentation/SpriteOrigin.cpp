// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "presentation/SpriteOrigin.hpp"

#include <SFML/Graphics/Sprite.hpp>

#include <cmath>

// Derives the origin from the sprite's current bounds, so its texture must be set first.
void setFlooredCentreOrigin(sf::Sprite& sprite)
{
    const sf::FloatRect bounds = sprite.getLocalBounds();
    // A width of 75 gives 37, not 37.5.
    sprite.setOrigin(std::floor(bounds.width * 0.5f), std::floor(bounds.height * 0.5f));
}
