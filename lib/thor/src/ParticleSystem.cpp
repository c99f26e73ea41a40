// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ParticleSystem.hpp>

#include <SfmlSeam.hpp>

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cassert>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace thor
{

void ParticleSystem::setTexture(const sf::Texture& particleTexture)
{
    texture = &particleTexture;
    verticesOutdated = true;
}

Connection ParticleSystem::addEmitter(Emitter emitter) { return emitters.add(std::move(emitter)); }

void ParticleSystem::update(sf::Time dt)
{
    verticesOutdated = true;
    emitters.forEach([this, dt](Emitter& emitter) { emitter(*this, dt); });
    // Particles emitted just now age too, so affectors never see a particle at ratio 0.
    ageAndMoveParticles(dt);
    // Each affector changes each particle on its own, so running one affector over all the particles
    // before the next gives every particle what the affectors in turn would have given it.
    Particle* const first = particles.data();
    Particle* const last = first + particles.size();
    affectors.forEach([first, last, dt](AffectorBatch& affect) { affect(first, last, dt); });
}

void ParticleSystem::ageAndMoveParticles(sf::Time dt)
{
    const std::int64_t step = dt.asMicroseconds();
    const float seconds = dt.asSeconds();
    // Survivors close ranks in order, oldest first. A survivor is copied to its place first and given its
    // new age, position and rotation there: copied after those fields were changed in place, it would be
    // read back while the writes are still on their way to the cache, and the processor stalls on that.
    auto survivor = particles.begin();
    for (const Particle& particle : particles)
    {
        const std::int64_t elapsed = particle.elapsedMicroseconds + step;
        if (elapsed >= particle.totalMicroseconds)
            continue;
        const sf::Vector2f position = particle.position + seconds * particle.velocity;
        const float rotation = particle.rotation + seconds * particle.rotationSpeed;
        if (&*survivor != &particle)
            *survivor = particle;
        survivor->elapsedMicroseconds = elapsed;
        survivor->position = position;
        survivor->rotation = rotation;
        ++survivor;
    }
    particles.erase(survivor, particles.end());
}

std::size_t ParticleSystem::particleCount() const { return particles.size(); }

const std::vector<Particle>& ParticleSystem::getParticles() const { return particles; }

void ParticleSystem::emitParticle(const Particle& particle) { particles.push_back(particle); }

void ParticleSystem::draw(sf::RenderTarget& target, sf::RenderStates states) const
{
    assert(texture && "a particle system needs a texture to be drawn");
    if (verticesOutdated)
        computeVertices();
    states.texture = texture;
    target.draw(vertices.data(), vertices.size(), seam::quadPrimitive, states);
}

void ParticleSystem::computeVertices() const
{
    const sf::Vector2f size(texture->getSize());
    const sf::Vector2f half = size * 0.5f;
    const sf::Vector2f corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    const sf::Vector2f textureCorners[4] = {{0.f, 0.f}, {size.x, 0.f}, {size.x, size.y}, {0.f, size.y}};
    constexpr float RadiansPerDegree = 3.141592654f / 180.f;

    vertices.resize(particles.size() * std::size(seam::quadCorners));
    sf::Vertex* vertex = vertices.data();
    for (const Particle& particle : particles)
    {
        // Scaled, then turned about the particle's centre, then moved to its position.
        const float angle = particle.rotation * RadiansPerDegree;
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        for (const std::size_t corner : seam::quadCorners)
        {
            const float x = corners[corner].x * particle.scale.x;
            const float y = corners[corner].y * particle.scale.y;
            vertex->position = {particle.position.x + cosine * x - sine * y, particle.position.y + sine * x + cosine * y};
            vertex->color = particle.color;
            vertex->texCoords = textureCorners[corner];
            ++vertex;
        }
    }
    verticesOutdated = false;
}

} // namespace thor
