// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/System/Vector2.hpp>

#include <cmath>

// Every distance in the game is measured the same way: the squares summed in single precision, the
// root taken in double precision and rounded back, so that contact tests agree to the last bit.

inline float length(sf::Vector2f vector)
{
    return static_cast<float>(std::sqrt(static_cast<double>(vector.x * vector.x + vector.y * vector.y)));
}

inline float distance(sf::Vector2f from, sf::Vector2f to) { return length(to - from); }

// Sines and cosines likewise go through double precision.

inline float sine(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

inline float cosine(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

/// π / 180 in single precision.
constexpr float RadiansPerDegree = 0.017453292f;

/// 180 / π in single precision.
constexpr float DegreesPerRadian = 57.2957763671875f;
