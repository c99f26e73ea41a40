// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "world/World.hpp"

#include "app/Application.hpp"
#include "audio/SoundPlayer.hpp"
#include "entities/Bullet.hpp"
#include "entities/EntitySled.hpp"
#include "presentation/DesignArea.hpp"
#include "presentation/Scene.hpp"

#include <SfmlSeam.hpp>

namespace
{

/// When the loop track starts: after the intro, then again each time it has played through, in the
/// milliseconds the music clock counts (16 a step).
constexpr double IntroLength = 26402.0;
constexpr double LoopLength = 52557.0;
/// The sled starts above the wheel, pointing up.
const sf::Vector2f SledStart(0.f, -400.f);
constexpr float SledStartHeading = -90.f;
/// Steps between two cannon shots.
constexpr int CannonCooldownSteps = 25;

} // namespace

World::World(Scene& gameScene, SoundPlayer& sounds, Application& app)
: scene(gameScene)
, soundPlayer(sounds)
, application(app)
, wheel(app)
, segmentRing(app, this)
, waveText(seam::makeText(app.assets.fonts[FontId::Wonderland]))
, progressGreen(app.assets.textures[TextureId::ProgressGreen])
, progressRed(app.assets.textures[TextureId::ProgressRed])
, gameOverText(seam::makeText(app.assets.fonts[FontId::Wonderland]))
, nextWaveText(seam::makeText(app.assets.fonts[FontId::Wonderland]))
, maskBottom(app.assets.textures[TextureId::Black])
, maskTop(app.assets.textures[TextureId::Black])
{
    // The entity map is still empty and no update pass is running, so the sled goes straight in,
    // under key 1.
    addEntity(std::make_unique<EntitySled>(SledStartHeading, SledStart.x, SledStart.y, application, this));
    setUpDisplay();
    soundPlayer.playMusic(MusicId::Intro1);
}

void World::update(sf::Time dt)
{
    timeMusic(dt);
    wheel.update(dt);
    updateEntities(dt);
    scene.snow.update(dt);
    scene.trail.update(dt);
    removeFinishedEntities();
    ++stepCount;
    // Tested before the waves, because a new wave restores the wheel to full health and would hide
    // that it had just run out.
    if (wheel.health < 1)
        gameOver = true;
    if (!gameOver)
    {
        checkWaves();
        refreshWaveDisplay();
    }
    moveNextWaveBanner();
}

void World::timeMusic(sf::Time dt)
{
    // Whole milliseconds only: a step of 16666 µs adds 16. At that rate the intro's 26402 is
    // passed on step 1651, when the clock reads 26416.
    musicClock += dt.asMilliseconds();
    const double trackLength = introFinished ? LoopLength : IntroLength;
    if (musicClock > trackLength)
    {
        introFinished = true;
        // The few milliseconds of overshoot are dropped, as the track starts from its beginning
        // now.
        musicClock = 0.0;
        soundPlayer.playMusic(MusicId::Loop1);
    }
}

void World::updateEntities(sf::Time dt)
{
    // Makes addEntity queue newcomers. Their keys are the highest, so one put straight into the
    // map would be reached by this same loop and updated in the step it was created.
    updatingEntities = true;
    for (auto& [key, entity] : entities)
        entity->update(dt);
    updatingEntities = false;

    for (auto& [key, entity] : pendingEntities)
        entities.emplace(key, std::move(entity));
    pendingEntities.clear();
}

void World::removeFinishedEntities()
{
    // Erasing invalidates only the erased entry's iterator, so the loop goes on from the one erase
    // returns.
    for (auto entry = entities.begin(); entry != entities.end();)
    {
        const Entity& entity = *entry->second;
        if (entity.health <= 0 || isOutsidePlayArea(entity))
            entry = entities.erase(entry);
        else
            ++entry;
    }
}

// The left and top bounds count as inside, the right and bottom ones as outside. With a radius of
// 50, an entity goes at x = DesignWidth / 2 + 50 but stays at x = -DesignWidth / 2 - 50.
bool World::isOutsidePlayArea(const Entity& entity)
{
    // The screen grown by the entity's radius on each side: it goes once it can no longer be seen.
    const float radius = entity.getRadius();
    const float left = -DesignWidth * 0.5f - radius;
    const float top = -DesignHeight * 0.5f - radius;
    const float width = DesignWidth + 2.f * radius;
    const float height = DesignHeight + 2.f * radius;
    const sf::Vector2f position = entity.getPosition();
    const bool inside = left <= position.x && position.x < left + width && top <= position.y && position.y < top + height;
    return !inside;
}

void World::addEntity(std::unique_ptr<Entity> entity)
{
    // Counted up even for a queued entity, so the later merge keeps the order in which entities
    // were added.
    ++nextEntityKey;
    if (updatingEntities)
        pendingEntities.emplace_back(nextEntityKey, std::move(entity));
    else
        entities.emplace(nextEntityKey, std::move(entity));
}

void World::fireCannon()
{
    // A call during the cooldown has no effect at all: no sound, no ball, and the wait is not
    // extended.
    if (wheel.cannonCooldown != 0)
        return;
    soundPlayer.playSound(SoundId::CanonShot);
    const sf::Vector2f muzzle = wheel.muzzlePosition();
    addEntity(std::make_unique<Bullet>(application, this, BulletKind::CannonBall, muzzle.x, muzzle.y, 0.f, 0.f));
    wheel.cannonCooldown = CannonCooldownSteps;
}
