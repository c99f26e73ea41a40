// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thor/Connection.hpp>
#include <thor/EmissionInterface.hpp>
#include <thor/Particle.hpp>
#include <thor/detail/ConnectedList.hpp>

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <functional>
#include <utility>
#include <vector>

namespace sf
{
class Texture;
}

namespace thor
{

/// Particles that emitters create and affectors change over their lives, all drawn with one texture
/// in a single draw call.
class ParticleSystem : public sf::Drawable, private EmissionInterface
{
public:
    using Emitter = std::function<void(EmissionInterface&, sf::Time)>;
    using Affector = std::function<void(Particle&, sf::Time)>;

    /// The texture must outlive the system; every particle shows all of it.
    void setTexture(const sf::Texture& texture);

    /// Adds (a copy of) an emitter for good, or until the connection disconnects it.
    Connection addEmitter(Emitter emitter);

    /// Adds (a copy of) an affector for good, or until the connection disconnects it. Any callable
    /// that an Affector could hold will do; it is kept as its own type, so that its call is inlined
    /// into the loop over the particles.
    template <class ParticleAffector>
    Connection addAffector(ParticleAffector affector);

    /// Lets the emitters emit for dt, then ages, moves and turns every particle, drops those whose
    /// life is over and applies the affectors to the rest: each affector to all of them, oldest
    /// first, in the order the affectors were added.
    void update(sf::Time dt);

    std::size_t particleCount() const;

    /// The living particles, oldest first.
    const std::vector<Particle>& getParticles() const;

private:
    // One affector applied to the particles from first up to last. One indirect call per affector and
    // update, rather than one per particle and affector.
    using AffectorBatch = std::function<void(Particle* first, Particle* last, sf::Time dt)>;

    /// Ages, moves and turns every particle, and drops those whose life is over; the rest keep their order.
    void ageAndMoveParticles(sf::Time dt);
    void emitParticle(const Particle& particle) override;
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    void computeVertices() const;

    std::vector<Particle> particles;
    detail::ConnectedList<Emitter> emitters;
    detail::ConnectedList<AffectorBatch> affectors;
    const sf::Texture* texture = nullptr;
    // Built when drawn, and only if an update has changed the particles since.
    mutable std::vector<sf::Vertex> vertices;
    mutable bool verticesOutdated = true;
};

template <class ParticleAffector>
Connection ParticleSystem::addAffector(ParticleAffector affector)
{
    // Mutable: an affector may keep state of its own, as a std::function's target may.
    return affectors.add([affector = std::move(affector)](Particle* first, Particle* last, sf::Time dt) mutable {
        for (Particle* particle = first; particle != last; ++particle)
            affector(*particle, dt);
    });
}

} // namespace thor
