#include "GameStage.hpp"

#include "entities/EntitySled.hpp"

#include <thor/Random.hpp>

#include <algorithm>

namespace
{
RecordingSoundPlayer& sharedSounds()
{
    static RecordingSoundPlayer player;
    player.sounds.clear();
    player.music.clear();
    return player;
}

unsigned long seeded(unsigned long seed)
{
    thor::setRandomSeed(seed);
    return seed;
}
} // namespace

void RecordingSoundPlayer::playMusic(MusicId id)
{
    SoundPlayer::playMusic(id);
    music.push_back(id);
}

void RecordingSoundPlayer::playSound(SoundId id)
{
    SoundPlayer::playSound(id);
    sounds.push_back(id);
}

int RecordingSoundPlayer::count(SoundId id) const
{
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), id));
}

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

EntitySled& GameStage::sled() { return dynamic_cast<EntitySled&>(*world.entities.at(1)); }
