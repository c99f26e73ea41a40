// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "entities/BriskoWheel.hpp"
#include "world/SegmentRing.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class Application;
class Entity;
class Scene;
class SoundPlayer;

/// The game state: the wheel, its shield, every other entity, the step count, the waves, the music
/// schedule and the heads-up display. Entities reach its public parts directly.
class World
{
public:
    /// Creates the wheel and the sled and starts the intro music. The scene, sound player and application
    /// outlive it.
    World(Scene& scene, SoundPlayer& soundPlayer, Application& application);

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// One fixed step.
    void update(sf::Time dt);

    /// One frame, into the scene's window.
    void draw();

    /// Takes ownership. During the update pass the entity waits until the pass is over, so that the
    /// pass neither skips nor revisits anything; its key is handed out at once either way.
    void addEntity(std::unique_ptr<Entity> entity);

    /// Fires a cannon ball from the muzzle, if the cannon has cooled down.
    void fireCannon();

    /// Places a health power-up away from the wheel.
    void spawnPowerUp();

    /// Places a snowman near the left or right edge.
    void spawnSnowman();

    Scene& scene;
    SoundPlayer& soundPlayer;
    Application& application;
    /// Every entity but the wheel, by key; keys grow with every addition, so this is oldest first.
    std::map<std::uint64_t, std::unique_ptr<Entity>> entities;
    std::uint64_t nextEntityKey = 0;
    BriskoWheel wheel;
    SegmentRing segmentRing;
    std::uint64_t stepCount = 0;
    std::uint32_t waveNumber = 0;
    std::uint64_t waveStartStep = 0;
    /// Set once the wheel's health has dropped below 1; never cleared.
    bool gameOver = false;

    // The heads-up display.
    sf::Text waveText;
    sf::Sprite progressGreen;
    sf::Sprite progressRed;
    sf::Text gameOverText;
    sf::Text nextWaveText;
    /// Steps left for the "Next Wave ..." banner.
    int nextWaveCountdown = 0;

    /// Whether the "Next Wave ..." banner shows: while it runs, except for the first wave.
    bool isBannerShown() const;

private:
    /// A wave lasts at most this many steps, over which the green bar fills; it ends early when no
    /// snowman is left.
    static constexpr std::uint64_t WaveLengthSteps = 1800;
    /// Steps the "Next Wave ..." banner runs.
    static constexpr int BannerSteps = 60;

    void timeMusic(sf::Time dt);
    void updateEntities(sf::Time dt);
    void removeFinishedEntities();
    void checkWaves();
    void startWave();
    static bool isOutsidePlayArea(const Entity& entity);
    void setUpDisplay();
    void refreshWaveDisplay();
    void moveNextWaveBanner();

    sf::Sprite maskBottom;
    sf::Sprite maskTop;
    /// Milliseconds since the current music track started.
    double musicClock = 0.0;
    bool introFinished = false;
    /// Entities added during the update pass, with their keys.
    std::vector<std::pair<std::uint64_t, std::unique_ptr<Entity>>> pendingEntities;
    bool updatingEntities = false;
};
