// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// How the world is drawn: the scene, the heads-up display and the banner between waves.
#include "world/World.hpp"

#include "app/Application.hpp"
#include "entities/Entity.hpp"
#include "presentation/DesignArea.hpp"
#include "presentation/Scene.hpp"
#include "presentation/SpriteOrigin.hpp"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdio>

namespace
{

/// The wave's name just under the top of the screen, "Dream Over" across its middle and the banner
/// over everything: top-left corners, px, and character sizes.
const sf::Vector2f WaveTextPosition(-900.f, -500.f);
constexpr unsigned int WaveTextSize = 50;
const sf::Vector2f GameOverTextPosition(-900.f, -300.f);
constexpr unsigned int GameOverTextSize = 385;
constexpr unsigned int BannerTextSize = 700;
/// Length of the full bar, px.
constexpr float BarLength = 1800.f;
const sf::Vector2f BarPosition(-900.f, -520.f);
/// The black masks hide whatever lies beyond the design area above and below it.
constexpr float MaskOffset = DesignHeight;
/// The "Next Wave ..." banner crosses three screen widths while it runs.
constexpr float BannerStartX = 1200.f;
constexpr float BannerTravel = DesignWidth * 3.f;
constexpr float BannerY = -400.f;

} // namespace

void World::setUpDisplay()
{
    waveText.setPosition(WaveTextPosition);
    waveText.setCharacterSize(WaveTextSize);

    for (sf::Sprite* mask : {&maskBottom, &maskTop})
        setFlooredCentreOrigin(*mask);
    maskBottom.setPosition({0.f, MaskOffset});
    maskTop.setPosition({0.f, -MaskOffset});

    gameOverText.setPosition(GameOverTextPosition);
    gameOverText.setCharacterSize(GameOverTextSize);
    gameOverText.setString("Dream Over");

    nextWaveText.setPosition({0.f, 0.f});
    nextWaveText.setCharacterSize(BannerTextSize);
    nextWaveText.setString("Next Wave ...");
}

void World::draw()
{
    sf::RenderTarget& canvas = scene.canvas();
    scene.drawBackground(application.assets.textures[TextureId::Background]);
    // The snow and the trail are drawn without the grayscale shader: they stay in colour to the end.
    canvas.draw(scene.trail);
    segmentRing.draw(scene);
    for (auto& [key, entity] : entities)
        entity->draw(scene);
    canvas.draw(waveText, scene.renderStates());
    canvas.draw(progressRed, scene.renderStates());
    canvas.draw(progressGreen, scene.renderStates());
    wheel.draw(scene);
    if (gameOver)
    {
        // Drawn before the switch, so the frame in which the game ends is still in colour.
        canvas.draw(gameOverText, scene.renderStates());
        scene.grayscale = true;
    }
    canvas.draw(scene.snow);
    if (isBannerShown())
        canvas.draw(nextWaveText, scene.renderStates());
    canvas.draw(maskBottom, scene.renderStates());
    canvas.draw(maskTop, scene.renderStates());
}

bool World::isBannerShown() const { return nextWaveCountdown != 0 && waveNumber != 1; }

void World::refreshWaveDisplay()
{
    char label[64];
    std::snprintf(label, sizeof label, "Dream Wave %u", waveNumber);
    waveText.setString(label);

    const float progress = static_cast<float>(stepCount - waveStartStep) / static_cast<float>(WaveLengthSteps);
    progressRed.setScale({BarLength, 1.f});
    progressRed.setPosition(BarPosition);
    progressGreen.setScale({progress * BarLength, 1.f});
    progressGreen.setPosition(BarPosition);
}

void World::moveNextWaveBanner()
{
    if (nextWaveCountdown != 0)
        --nextWaveCountdown;
    if (waveNumber != 1)
    {
        const float stepsRun = static_cast<float>(BannerSteps - nextWaveCountdown);
        nextWaveText.setPosition({BannerStartX - stepsRun * BannerTravel / static_cast<float>(BannerSteps), BannerY});
    }
}
