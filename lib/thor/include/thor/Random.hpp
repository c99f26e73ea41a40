// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

// Random numbers from one process-wide engine, seeded from the clock when first used.

namespace thor
{

/// Uniform in [min, max], both bounds included.
int random(int min, int max);

/// Uniform in [min, max).
float random(float min, float max);

/// Uniform in [middle - deviation, middle + deviation).
float randomDev(float middle, float deviation);

/// Restarts the engine from a fixed seed, so that a sequence can be repeated (tests do this).
void setRandomSeed(unsigned long seed);

} // namespace thor
