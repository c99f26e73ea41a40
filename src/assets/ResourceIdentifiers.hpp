// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

/// Every texture of the game; the values are the loading order.
enum class TextureId : std::int32_t
{
    BriskoAnimated,
    Cannon,
    CannonBall,
    SugarStick,
    Snowflake,
    SantaTrace,
    Background,
    MasterGear,
    BriskoiGear,
    HalfGear,
    Treasure,
    TreasureOff,
    Snowman,
    SnowmanArm,
    Santa,
    Segment0,
    Segment1,
    Segment2,
    ProgressGreen,
    ProgressRed,
    BulpOn,
    BulpOff,
    Black,
    PowerUpHealth,
};

enum class FontId : std::int32_t
{
    Wonderland,
};

enum class ShaderId : std::int32_t
{
    Grayscale,
};
