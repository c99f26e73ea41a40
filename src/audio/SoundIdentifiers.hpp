// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

enum class SoundId : std::int32_t
{
    Alarm,
    CanonShot,
    SnowmanShot,
    SledBounce,
    Hit,
};

/// Music tracks count from 1.
enum class MusicId : std::int32_t
{
    Intro1 = 1,
    Loop1 = 2,
};
