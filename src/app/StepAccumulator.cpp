// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "app/StepAccumulator.hpp"

StepAccumulator::StepAccumulator(sf::Time fixedStep)
: step(fixedStep)
{
}

void StepAccumulator::add(sf::Time elapsed) { accumulated += elapsed; }

bool StepAccumulator::takeStep()
{
    // With a 16666 µs step, 40000 µs gives two steps, leaving 23334 and then 6668; exactly 16666
    // µs gives none.
    if (accumulated <= step)
        return false;
    accumulated -= step;
    return true;
}

sf::Time StepAccumulator::pending() const { return accumulated; }
