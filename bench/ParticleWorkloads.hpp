#pragma once

#include <thor/ParticleSystem.hpp>

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

// The game's two particle effects, built with the same calls and numbers as Scene::setUpSnow and
// Scene::attachSledTrail, and run to the steady state in which the game spends its time.

/// The game's fixed step.
const sf::Time GameStep = sf::microseconds(16666);

/// Stands in for the sled at top speed: flies round a circle about the centre of the screen, so that
/// the trail's emitter follows a moving point for as long as a benchmark runs.
class CirclingSled
{
public:
    CirclingSled();

    /// One game step further along the circle.
    void advance();

    sf::Vector2f getPosition() const { return position; }
    /// The heading, degrees.
    float getRotation() const { return rotation; }

    /// px per step; always the sled's top speed.
    sf::Vector2f velocity;

private:
    void place();

    float angle = 0.f; // radians, where on the circle
    sf::Vector2f position;
    float rotation = 0.f;
};

/// The snowfall with as many flakes falling as melting (about 360).
void setUpSnowfall(thor::ParticleSystem& snow);

/// The sled's trail with as many sparks born as dying (about 150); the sled must outlive the trail.
/// Call sled.advance() before every later update, as the game moves the sled before the trail.
void setUpTrail(thor::ParticleSystem& trail, CirclingSled& sled);

/// A render target that never gets a GL context. SFML skips all GL work when a target cannot be made
/// active, so drawing into this one costs only what the drawable prepares: for a particle system, its
/// vertices. Needs no display.
class VertexBuildOnlyTarget : public sf::RenderTarget
{
public:
    sf::Vector2u getSize() const override { return {1920, 1080}; }
    bool setActive(bool) override { return false; }
};
