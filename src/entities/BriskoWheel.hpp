// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "entities/Entity.hpp"

#include <thor/FrameAnimation.hpp>

#include <SFML/Graphics/Sprite.hpp>

#include <array>

class Application;

/// The player's battle station at the centre: a wheel the player turns, with a cannon on its rim, the
/// reindeer Brisko running inside, decorative gears, a blinking treasure and ten health bulbs.
/// Its health is the game's health.
class BriskoWheel : public Entity
{
public:
    explicit BriskoWheel(Application& application);

    /// The station's health when whole: one lit bulb per point.
    static constexpr int FullHealth = 10;

    void update(sf::Time dt) override;
    void draw(Scene& scene) override;
    float getRadius() const override;

    /// Where a cannon ball starts: at the cannon's mouth, 365.5 px out along the wheel's angle.
    sf::Vector2f muzzlePosition() const;

    /// How many of the ten health bulbs are lit.
    int litBulbs() const;

    /// Whether Brisko stands still, the wheel turning too slowly for him to run.
    bool isIdle() const;

    const sf::Sprite& getHero() const;
    const sf::Sprite& getTreasure() const;

    /// Turning acceleration asked for in this step, degrees per second squared; read and cleared by update().
    float rotationInput = 0.f;
    /// Steps until the cannon may fire again.
    int cannonCooldown = 0;
    /// Turning speed in degrees per second, within [-120, 120].
    float angularVelocity = 0.f;

private:
    void setupGear(std::size_t index, sf::Vector2f position, float factor);
    void turn(float seconds);
    void animateHero();
    void blinkTreasure();
    void drawBulbs(Scene& scene);

    // Gear 0 is the wheel itself and turns with it; gears 1 to 3 sit behind it and turn faster.
    std::array<sf::Sprite, 4> gears;
    std::array<float, 4> gearFactors{};
    sf::Sprite cannon;
    sf::Sprite hero;
    sf::Sprite treasure;
    sf::Sprite treasureOff;
    sf::Sprite bulbOn;
    sf::Sprite bulbOff;
    thor::FrameAnimation heroAnimation;
    float runPhase = 0.f;
    bool idle = true;
    int blinkAlpha = 0;
    bool blinkRising = true;
};
