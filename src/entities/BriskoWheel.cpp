// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "entities/BriskoWheel.hpp"

#include "app/Application.hpp"
#include "app/Constants.hpp"
#include "presentation/Scene.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Geometry.hpp"

#include <SfmlSeam.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

/// The wheel's radius in px; sugar sticks closer than this hit it.
constexpr float WheelRadius = 300.f;
/// How far the muzzle lies beyond the rim, px.
constexpr float MuzzleBeyondRim = 65.5f;
/// Where the cannon's picture starts, px out from the centre along the wheel's angle.
constexpr float CannonStart = 277.5f;
/// Fastest turning speed, degrees per second.
constexpr float MaxAngularVelocity = 120.f;
/// Part of its speed the coasting wheel keeps after one second.
constexpr float CoastingRetainedPerSecond = 0.02f;
/// Below this speed, degrees per second, Brisko stands still.
constexpr float IdleSpeed = 5.f;
/// The run cycle: five frames of 326 × 116 px, one above the other; frame 0 is Brisko standing.
constexpr int HeroFrameCount = 5;
constexpr int HeroFrameWidth = 326;
constexpr int HeroFrameHeight = 116;
/// Brisko's frame starts this far below the centre, px.
constexpr float HeroTopBelowCentre = 128.f;
/// Health bulbs: one per point of full health, on this circle (px), this far apart (degrees).
constexpr int BulbCount = BriskoWheel::FullHealth;
constexpr float BulbCircleRadius = 260.f;
constexpr float BulbSpacing = 25.f;
/// Change of the treasure's alpha per step.
constexpr int BlinkSpeed = 5;

} // namespace

BriskoWheel::BriskoWheel(Application& application)
: Entity(FullHealth, {0.f, 0.f}, 0.f)
, gears{sf::Sprite(application.assets.textures[TextureId::MasterGear]),
        sf::Sprite(application.assets.textures[TextureId::HalfGear]),
        sf::Sprite(application.assets.textures[TextureId::HalfGear]),
        sf::Sprite(application.assets.textures[TextureId::BriskoiGear])}
, cannon(application.assets.textures[TextureId::Cannon])
, hero(application.assets.textures[TextureId::BriskoAnimated])
, treasure(application.assets.textures[TextureId::Treasure])
, treasureOff(application.assets.textures[TextureId::TreasureOff])
, bulbOn(application.assets.textures[TextureId::BulpOn])
, bulbOff(application.assets.textures[TextureId::BulpOff])
{
    setupGear(0, {0.f, 0.f}, 1.f);
    setupGear(2, {95.f, -93.f}, 2.f);
    setupGear(1, {-124.5f, -52.5f}, 2.f);
    setupGear(3, {0.f, 67.5f}, 4.f / 3.f);

    cannon.setOrigin({-CannonStart, seam::rectSize(cannon.getLocalBounds()).y * 0.5f});

    setFlooredCentreOrigin(treasureOff);
    setFlooredCentreOrigin(treasure);

    for (sf::Sprite* bulb : {&bulbOn, &bulbOff})
    {
        setFlooredCentreOrigin(*bulb);
        bulb->setRotation(seam::degrees(-90.f));
    }

    setFlooredCentreOrigin(hero);
    hero.setPosition({0.f, seam::rectSize(hero.getGlobalBounds()).y * 0.5f + HeroTopBelowCentre});
    for (int frame = 0; frame < HeroFrameCount; ++frame)
        heroAnimation.addFrame(1.f, {{0, HeroFrameHeight * frame}, {HeroFrameWidth, HeroFrameHeight}});

    health = FullHealth;
    cannonCooldown = 0;
}

void BriskoWheel::setupGear(std::size_t index, sf::Vector2f position, float factor)
{
    setFlooredCentreOrigin(gears[index]);
    gears[index].setPosition(position);
    gearFactors[index] = factor;
}

void BriskoWheel::update(sf::Time dt)
{
    turn(dt.asSeconds());
    animateHero();
    blinkTreasure();
    cannonCooldown = std::max(cannonCooldown - 1, 0);
}

void BriskoWheel::turn(float seconds)
{
    angularVelocity += seconds * rotationInput;
    if (rotationInput == 0.f)
        angularVelocity *= static_cast<float>(std::pow(static_cast<double>(CoastingRetainedPerSecond), seconds));
    angularVelocity = std::clamp(angularVelocity, -MaxAngularVelocity, MaxAngularVelocity);
    rotate(seam::degrees(seconds * angularVelocity));
    rotationInput = 0.f;

    for (std::size_t index = 1; index < gears.size(); ++index)
        gears[index].setRotation(seam::degrees(seam::asDegrees(getRotation()) * gearFactors[index]));
}

void BriskoWheel::animateHero()
{
    // Brisko's picture faces left; he runs the way the wheel turns, so he turns round for clockwise.
    hero.setScale({angularVelocity > 0.f ? -1.f : 1.f, 1.f});

    const float speed = std::abs(angularVelocity);
    idle = speed < IdleSpeed;
    if (idle)
        runPhase = 0.f;
    else
    {
        const float phase = static_cast<float>(WheelAnimationTick.asMilliseconds()) * speed / 1000.f + runPhase;
        runPhase = phase - std::floor(phase);
    }
    // Frame 0 is the standing pose; the run cycle is frames 1 to 4, the last four fifths of the progress.
    heroAnimation(hero, idle ? 0.f : runPhase * 0.8f + 0.2f);
}

void BriskoWheel::blinkTreasure()
{
    blinkAlpha += blinkRising ? BlinkSpeed : -BlinkSpeed;
    if (blinkAlpha > 255)
    {
        blinkAlpha = 255;
        blinkRising = false;
    }
    else if (blinkAlpha < 0)
    {
        blinkAlpha = 0;
        blinkRising = true;
    }
    treasure.setColor(sf::Color(255, 255, 255, static_cast<std::uint8_t>(blinkAlpha)));
}

void BriskoWheel::draw(Scene& scene)
{
    const sf::RenderStates states = scene.renderStates();
    for (std::size_t index = 1; index < gears.size(); ++index)
        scene.canvas().draw(gears[index], states);
    scene.canvas().draw(hero, states);
    scene.canvas().draw(treasureOff, states);
    scene.canvas().draw(treasure, states);
    scene.drawAttached(gears[0], *this);
    scene.drawAttached(cannon, *this);
    drawBulbs(scene);
}

void BriskoWheel::drawBulbs(Scene& scene)
{
    for (int index = 0; index < BulbCount; ++index)
    {
        sf::RenderStates states = scene.renderStates();
        states.transform = getTransform();
        states.transform.rotate(seam::degrees(static_cast<float>(index) * BulbSpacing)).translate({BulbCircleRadius, 0.f});
        scene.canvas().draw(index < litBulbs() ? bulbOn : bulbOff, states);
    }
}

float BriskoWheel::getRadius() const { return WheelRadius; }

int BriskoWheel::litBulbs() const { return std::clamp(health, 0, BulbCount); }

bool BriskoWheel::isIdle() const { return idle; }

const sf::Sprite& BriskoWheel::getHero() const { return hero; }

const sf::Sprite& BriskoWheel::getTreasure() const { return treasure; }

sf::Vector2f BriskoWheel::muzzlePosition() const
{
    const float reach = getRadius() + MuzzleBeyondRim;
    const float angle = seam::asDegrees(getRotation()) * RadiansPerDegree;
    return {reach * cosine(angle), reach * sine(angle)};
}
