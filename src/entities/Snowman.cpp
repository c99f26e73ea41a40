// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "entities/Snowman.hpp"

#include "app/Application.hpp"
#include "app/Constants.hpp"
#include "audio/SoundPlayer.hpp"
#include "entities/Bullet.hpp"
#include "presentation/DesignArea.hpp"
#include "presentation/Scene.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Geometry.hpp"
#include "world/World.hpp"

#include <thor/FrameAnimation.hpp>

#include <SfmlSeam.hpp>

int Snowman::liveCount = 0;

namespace
{

/// The walk cycle: four frames of 200 × 300 px, one above the other.
constexpr int WalkFrameCount = 4;
constexpr int WalkFrameWidth = 200;
constexpr int WalkFrameHeight = 300;
constexpr int WalkAnimation = 0;
/// The shoulder in the arm's picture, px.
const sf::Vector2f ShoulderPivot(75.f, 37.5f);
/// The arm swings this far either side of pointing straight at the wheel, degrees.
constexpr float SwingAmplitude = 40.f;
/// A sugar stick starts this far from the snowman's centre along the throw, px.
constexpr float ThrowReach = 125.f;
/// Snowmen turn round this far inside the top and bottom edges of the screen, px from the centre line.
constexpr float TurnLimit = DesignHeight * 0.5f - 20.f;

} // namespace

Snowman::Snowman(Application& application, World* owner, bool onLeftSide, float x, float y)
: Entity(1, {x, y}, 0.f)
, speed(SnowmanSpeedDistribution())
, body(application.assets.textures[TextureId::Snowman])
, arm(application.assets.textures[TextureId::SnowmanArm])
, leftSide(onLeftSide)
, world(owner)
{
    setFlooredCentreOrigin(body);

    thor::FrameAnimation walk;
    for (int frame = 0; frame < WalkFrameCount; ++frame)
        walk.addFrame(1.f, {{0, WalkFrameHeight * frame}, {WalkFrameWidth, WalkFrameHeight}});
    animator.addAnimation(WalkAnimation, walk, SnowmanAnimationDuration);
    animator.playAnimation(WalkAnimation, true);
    // A first tiny step shows frame 0 instead of the whole strip.
    animator.update(sf::microseconds(1));
    animator.animate(body);

    const sf::Vector2f frame = seam::rectSize(body.getGlobalBounds());
    setFlooredCentreOrigin(body);
    arm.setOrigin(ShoulderPivot);
    // The shoulder sits a quarter of the way in from the front side, 25 px above the middle.
    if (leftSide)
    {
        arm.setScale({-1.f, 1.f});
        body.setScale({-1.f, 1.f});
        arm.setPosition({ShoulderPivot.x - frame.x * 0.5f, 125.f - frame.y * 0.5f});
    }
    else
        arm.setPosition({frame.x * 0.5f - ShoulderPivot.x, 125.f - frame.y * 0.5f});

    ++liveCount;
    health = 3;
    radius = (frame.x + frame.y) * 0.25f;
}

Snowman::~Snowman() { --liveCount; }

void Snowman::update(sf::Time dt)
{
    const sf::Vector2f position = getPosition() + sf::Vector2f(0.f, speed * dt.asSeconds());
    setPosition(position);
    const float armAngle = swingArm(dt);

    throwTimer -= dt;
    if (throwTimer < sf::Time::Zero)
        throwSugarStick(position, armAngle);

    animator.update(dt);
    animator.animate(body);
    turnAtBorders(position.y);
}

float Snowman::swingArm(sf::Time dt)
{
    swingTime += dt * 2.f;
    // Pointing at the wheel is 180 degrees: the right-side picture faces left.
    const float angle = sine(swingTime.asSeconds()) * SwingAmplitude + 180.f;
    arm.setRotation(seam::degrees(angle));
    return angle;
}

void Snowman::throwSugarStick(sf::Vector2f position, float armAngle)
{
    throwTimer = ThrowIntervalDistribution();
    world->soundPlayer.playSound(SoundId::SnowmanShot);

    // The mirrored arm of a left-side snowman points the other way.
    const float throwAngle = (leftSide ? armAngle - 180.f : armAngle) * RadiansPerDegree;
    const sf::Vector2f direction(cosine(throwAngle), sine(throwAngle));
    const sf::Vector2f start = position + direction * ThrowReach;
    const sf::Vector2f target = position + direction * (ThrowReach + 1.f);
    world->addEntity(std::make_unique<Bullet>(world->application, world, BulletKind::SugarStick, start.x, start.y,
                                              target.x, target.y));
}

void Snowman::turnAtBorders(float y)
{
    if ((speed < 0.f && y < -TurnLimit) || (speed > 0.f && y > TurnLimit))
        speed = -speed;
}

void Snowman::draw(Scene& scene)
{
    scene.drawAttached(body, *this);
    scene.drawAttached(arm, *this);
}

float Snowman::getRadius() const { return radius; }
