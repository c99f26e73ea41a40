// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "entities/Entity.hpp"

#include <thor/Animator.hpp>

#include <SFML/Graphics/Sprite.hpp>

class Application;
class World;

/// The enemy: walks up and down near the left or right edge, swings its arm and throws a sugar stick
/// at the wheel every three to four seconds. Three cannon-ball hits bring it down.
class Snowman : public Entity
{
public:
    /// A snowman on the left side is mirrored and throws to the right.
    Snowman(Application& application, World* world, bool leftSide, float x, float y);
    ~Snowman() override;

    Snowman(const Snowman&) = delete;
    Snowman& operator=(const Snowman&) = delete;

    void update(sf::Time dt) override;
    void draw(Scene& scene) override;
    float getRadius() const override;

    /// How many snowmen exist; the waves start early when none is left.
    static int liveCount;

    /// Vertical speed, px per second; positive walks down.
    float speed;
    /// Time until the next throw.
    sf::Time throwTimer;

private:
    float swingArm(sf::Time dt);
    void throwSugarStick(sf::Vector2f position, float armAngle);
    void turnAtBorders(float y);

    sf::Sprite body;
    sf::Sprite arm;
    thor::Animator<sf::Sprite, int> animator;
    float radius = 0.f;
    bool leftSide;
    /// Drives the arm swing; runs twice as fast as game time.
    sf::Time swingTime;
    /// Owns this snowman.
    World* world;
};
