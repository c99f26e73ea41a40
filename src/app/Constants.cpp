// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "app/Constants.hpp"

#include <thor/Distributions.hpp>

// Both limits are this file's own copies, defined earlier through the header, and are therefore
// initialised before this line.
const thor::Distribution<sf::Time> ThrowIntervalDistribution =
    thor::Distributions::uniform(ThrowIntervalMin, ThrowIntervalMax);

const thor::Distribution<float> SnowmanSpeedDistribution = thor::Distributions::uniform(100.f, 250.f);
