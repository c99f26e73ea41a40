// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Distribution.hpp>

#include <SFML/System/Time.hpp>

// Time values shared by several modules. Each includer gets its own copy (internal linkage);
// sf::Time counts whole microseconds, so every value below is truncated to the microsecond.

/// Time unit of the wheel's run cycle: 1 ms.
const sf::Time WheelAnimationTick = sf::seconds(0.001f);

/// Shortest and longest pause between two throws of one snowman: 3 s and 4 s.
const sf::Time ThrowIntervalMin = sf::seconds(3.f);
const sf::Time ThrowIntervalMax = sf::seconds(4.f);

/// Length of one cycle of the snowman's walk animation: 0.3 s.
const sf::Time SnowmanAnimationDuration = sf::seconds(0.3f);

/// The fixed update step: 1/60 s, which truncates to 16666 µs, so the game runs a hair faster than 60 Hz.
const sf::Time TimeStep = sf::seconds(1.f / 60.f);

/// A fresh pause before a snowman's next throw, between ThrowIntervalMin and ThrowIntervalMax.
extern const thor::Distribution<sf::Time> ThrowIntervalDistribution;

/// A snowman's vertical speed in px/s, between 100 and 250.
extern const thor::Distribution<float> SnowmanSpeedDistribution;
