// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "entities/Entity.hpp"

#include <thor/ScopedConnection.hpp>

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <functional>

class Application;
class World;

/// Santa's sled, the player's second craft: flown with W, A and D, it drifts with inertia, bounces
/// off the wheel and the screen borders, builds shield segments with S and collects power-ups.
/// It must stay in the upper half near the wheel, or the alarm sounds and the wheel loses health.
/// Its speeds are per fixed step.
class EntitySled : public Entity
{
public:
    /// Starts the trail of the world's scene behind the new sled, until the sled is destroyed.
    EntitySled(float rotation, float x, float y, Application& application, World* world);
    ~EntitySled() override;

    EntitySled(const EntitySled&) = delete;
    EntitySled& operator=(const EntitySled&) = delete;

    void update(sf::Time dt) override;
    void draw(Scene& scene) override;
    float getRadius() const override;

    /// Added to the velocity along the heading per step while W is held, px per step.
    static constexpr float Thrust = 2.f * 0.15f;
    /// Share of velocity and turning rate kept from one step to the next.
    static constexpr float Damping = 0.96f;
    /// The speed that W held along one heading approaches, Thrust / (1 − Damping), px per step. Written
    /// out rather than worked out, since in single precision the quotient falls a few millionths short
    /// of 7.5; the check keeps the three in step.
    static constexpr float TopSpeed = 7.5f;
    static_assert(TopSpeed - Thrust / (1.f - Damping) < 1e-5f && Thrust / (1.f - Damping) - TopSpeed < 1e-5f,
                  "the top speed must follow from Thrust and Damping");

    /// The sled built last, while it exists; power-ups look for it here.
    static EntitySled* current;

    /// Where the sled reads its keys: the keyboard. Public so that tests can drive the sled. A call
    /// rather than the function's address: SFML 2.6 overloads it for scancodes.
    std::function<bool(sf::Keyboard::Key)> isKeyPressed = [](sf::Keyboard::Key key)
    { return sf::Keyboard::isKeyPressed(key); };

    /// px per step
    sf::Vector2f velocity;
    /// Direction of thrust and of the picture, degrees; never wrapped.
    float heading;
    /// degrees per step
    float angularVelocity = 0.f;
    /// Steps spent in the danger zone since the last safe step, plus one.
    std::uint32_t dangerSteps = 0;
    /// Steps until the next segment may be built.
    int buildCooldown = 0;

private:
    void steer();
    void bounceOffWheel(sf::Vector2f from, sf::Vector2f to);
    /// Turns round outward motion beyond a border and puts the position back on it.
    void bounceOffBorders(sf::Vector2f& position);
    /// Plays the bounce of a strike at `impactSpeed` px per step, unless it is too soft to hear.
    void soundBounce(float impactSpeed);

    sf::Sprite sprite;
    /// Owns this sled.
    World* world;
    /// The trail's emission, which reads this sled: it ends with the sled, so that a trail never
    /// follows a sled that is gone.
    thor::ScopedConnection trailEmission;
};
