// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/System/Time.hpp>

/// Turns the real time between frames into a whole number of fixed steps, carrying the rest over.
class StepAccumulator
{
public:
    explicit StepAccumulator(sf::Time step);

    /// Adds the real time that has passed.
    void add(sf::Time elapsed);

    /// Takes one step out of the accumulated time if strictly more than a step has accumulated.
    /// Exactly one step's worth is kept for the next frame, so a frame never runs a step early.
    bool takeStep();

    /// The time accumulated and not yet taken.
    sf::Time pending() const;

private:
    sf::Time step;
    sf::Time accumulated;
};
