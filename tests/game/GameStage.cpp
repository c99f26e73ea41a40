// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "GameStage.hpp"

#include "entities/EntitySled.hpp"

#include <thor/Random.hpp>

#include <algorithm>

namespace
{
// Builds a repeatable world for tests and records the sounds it starts instead of playing them.
// One player and one Application serve the whole process, and each new stage empties the player's
// record, so two stages alive at once would share it. Sounds are told apart by the address of
// their buffer.
RecordingSoundPlayer& sharedSounds()
{
    static RecordingSoundPlayer player;
    player.forget();
    return player;
}

unsigned long seeded(unsigned long seed)
{
    thor::setRandomSeed(seed);
    return seed;
}
} // namespace

int RecordingSoundPlayer::count(SoundId id) const
{
    return static_cast<int>(std::count(started.begin(), started.end(), &buffer(id)));
}

std::vector<MusicId> RecordingSoundPlayer::music() const
{
    std::vector<MusicId> tracks;
    for (const sf::SoundBuffer* sound : started)
        for (const MusicId track : {MusicId::Intro1, MusicId::Loop1})
            if (sound == &buffer(track))
                tracks.push_back(track);
    return tracks;
}

void RecordingSoundPlayer::forget() { started.clear(); }

void RecordingSoundPlayer::start(const sf::SoundBuffer& buffer) { started.push_back(&buffer); }

// The comma expression sets the random seed before the player is fetched, so draws made while the
// world is built can follow the seed too.
GameStage::GameStage(unsigned long seed)
: sounds((seeded(seed), sharedSounds()))
, scene(window, application())
, world(scene, sounds, application())
{
    // Tests steer the sled themselves; the real keyboard would only get in the way.
    sled().isKeyPressed = [](sf::Keyboard::Key) { return false; };
}

Application& GameStage::application()
{
    static Application shared;
    return shared;
}

void GameStage::step(int count)
{
    for (int index = 0; index < count; ++index)
        world.update(TimeStep);
}

// The sled has key 1 from the world's construction on. Once it has been removed, at() throws.
EntitySled& GameStage::sled() { return dynamic_cast<EntitySled&>(*world.entities.at(1)); }

void GameStage::holdSledKeys(std::set<sf::Keyboard::Key> keys)
{
    sled().isKeyPressed = [keys](sf::Keyboard::Key key) { return keys.count(key) > 0; };
}

void GameStage::stopSnow()
{
    // A system of its own, with no emitter: it keeps the flakes' texture, as drawing needs one.
    scene.snow = thor::ParticleSystem();
    scene.snow.setTexture(application().assets.textures[TextureId::Snowflake]);
}
