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

    /// Adds (a copy of) an affector for good, or until the connection disconnects it.
    Connection addAffector(Affector affector);

    /// Lets the emitters emit for dt, then ages, moves and turns every particle, drops those whose
    /// life is over and applies the affectors to the rest.
    void update(sf::Time dt);

    std::size_t particleCount() const;

    /// The living particles, oldest first.
    const std::vector<Particle>& getParticles() const;

private:
    void emitParticle(const Particle& particle) override;
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
    void computeVertices() const;

    std::vector<Particle> particles;
    detail::ConnectedList<Emitter> emitters;
    detail::ConnectedList<Affector> affectors;
    const sf::Texture* texture = nullptr;
    // Built when drawn, and only if an update has changed the particles since.
    mutable std::vector<sf::Vertex> vertices;
    mutable bool verticesOutdated = true;
};

} // namespace thor
