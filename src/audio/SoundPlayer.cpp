#include "audio/SoundPlayer.hpp"

#include <thor/Resources.hpp>

namespace
{
/// Effects started within this time of each other reach the audio mixer together, since it mixes
/// some 20 ms at a time, and their copies play sample for sample in step.
const sf::Time SameMoment = sf::milliseconds(5);
} // namespace

SoundPlayer::SoundPlayer()
{
    loadSound(SoundId::Alarm, "alarm.ogg");
    loadSound(SoundId::CanonShot, "canonshot.wav");
    loadSound(SoundId::SnowmanShot, "snowmanshot.wav");
    loadSound(SoundId::SledBounce, "sledbounce.wav");
    loadSound(SoundId::Hit, "hit.wav");
    loadMusic(MusicId::Intro1, "intro1.ogg");
    loadMusic(MusicId::Loop1, "loop1.ogg");
}

void SoundPlayer::playMusic(MusicId id) { play(musicBuffers[id]); }

void SoundPlayer::playSound(SoundId id)
{
    // Copies of an effect in step add up to one louder sound, and enough of them clip: a wave's
    // snowmen all throw on the same step, several sticks may strike in one, and the steps a slow
    // frame caught up on come microseconds apart. One copy says it all.
    if (startedJustNow(id))
        return;
    lastStarts[id] = now();
    play(soundBuffers[id]);
}

const std::list<sf::Sound>& SoundPlayer::liveSounds() const { return sounds; }

bool SoundPlayer::startedJustNow(SoundId id) const
{
    const auto lastStart = lastStarts.find(id);
    return lastStart != lastStarts.end() && now() - lastStart->second < SameMoment;
}

sf::Time SoundPlayer::now() const { return clock.getElapsedTime(); }

void SoundPlayer::loadMusic(MusicId id, const std::string& fileName)
{
    musicBuffers.acquire(id, thor::Resources::fromFile<sf::SoundBuffer>("Assets/Sound/" + fileName));
}

void SoundPlayer::loadSound(SoundId id, const std::string& fileName)
{
    soundBuffers.acquire(id, thor::Resources::fromFile<sf::SoundBuffer>("Assets/Sound/" + fileName));
}

void SoundPlayer::play(const sf::SoundBuffer& buffer)
{
    // Every finished sound goes, wherever it stands: the audio device has only so many sources, and a
    // long music track at the front must not keep the effects behind it alive.
    sounds.remove_if([](const sf::Sound& sound) { return sound.getStatus() == sf::Sound::Stopped; });
    sounds.emplace_back(buffer).play();
}
