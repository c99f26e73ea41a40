// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

namespace sf
{
class Sprite;
}

/// Puts the sprite's origin at the centre of its local bounds, rounded down to whole pixels, so that
/// pictures of odd size still land on whole pixels.
void setFlooredCentreOrigin(sf::Sprite& sprite);
