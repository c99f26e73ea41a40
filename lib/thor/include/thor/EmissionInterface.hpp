// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Particle.hpp>

namespace thor
{

/// What an emitter emits into: a particle system.
class EmissionInterface
{
public:
    virtual ~EmissionInterface() = default;

    /// Adds a copy of the particle.
    virtual void emitParticle(const Particle& particle) = 0;
};

} // namespace thor
