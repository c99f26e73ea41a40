// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// Waves of snowmen, and where snowmen and power-ups appear.
#include "world/World.hpp"

#include "entities/PowerUp.hpp"
#include "entities/Snowman.hpp"
#include "presentation/DesignArea.hpp"
#include "world/Geometry.hpp"

#include <thor/Random.hpp>

namespace
{

/// Wave n brings ceil(n × 0.7) + 2 snowmen.
constexpr double SnowmenPerWave = 0.7;
constexpr int ExtraSnowmenPerWave = 2;
/// Snowmen appear this far left or right of the centre line, px: 20 to 220 px inside the screen edge.
constexpr float SnowmanMinX = DesignWidth * 0.5f - 220.f;
constexpr float SnowmanMaxX = DesignWidth * 0.5f - 20.f;
/// ... and up to this far above or below it.
constexpr float SnowmanSpreadY = DesignHeight * 0.5f - 20.f;
/// Power-ups appear within these bounds, px ...
constexpr float PowerUpMaxX = 720.f;
constexpr float PowerUpMaxY = 490.f;
/// ... but farther than this from the centre, clear of the wheel and its shield.
constexpr float PowerUpMinDistance = 330.f;

} // namespace

void World::checkWaves()
{
    if (stepCount - waveStartStep >= WaveLengthSteps || Snowman::liveCount == 0)
        startWave();
}

void World::startWave()
{
    ++waveNumber;
    waveStartStep = stepCount;
    for (int index = 0; static_cast<double>(waveNumber) * SnowmenPerWave > static_cast<double>(index); ++index)
        spawnSnowman();
    for (int extra = 0; extra < ExtraSnowmenPerWave; ++extra)
        spawnSnowman();
    wheel.health = BriskoWheel::FullHealth; // each wave repairs the wheel
    nextWaveCountdown = BannerSteps;
}

void World::spawnSnowman()
{
    float x = thor::random(SnowmanMinX, SnowmanMaxX);
    const float y = thor::randomDev(0.f, SnowmanSpreadY);
    const bool leftSide = thor::random(0, 1) == 1;
    if (leftSide)
        x = -x;
    addEntity(std::make_unique<Snowman>(application, this, leftSide, x, y));
}

void World::spawnPowerUp()
{
    sf::Vector2f position;
    do
    {
        position.x = thor::random(-PowerUpMaxX, PowerUpMaxX);
        position.y = thor::random(-PowerUpMaxY, PowerUpMaxY);
    } while (!(length(position) > PowerUpMinDistance));
    addEntity(std::make_unique<PowerUp>(application, this, PowerUpKind::Health, position.x, position.y));
}
