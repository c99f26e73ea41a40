// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "audio/SoundPlayer.hpp"

#include <thor/Resources.hpp>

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

void SoundPlayer::playMusic(MusicId id) { start(buffer(id)); }

void SoundPlayer::playSound(SoundId id) { start(buffer(id)); }

const std::list<sf::Sound>& SoundPlayer::liveSounds() const { return sounds; }

const sf::SoundBuffer& SoundPlayer::buffer(MusicId id) const { return musicBuffers[id]; }

const sf::SoundBuffer& SoundPlayer::buffer(SoundId id) const { return soundBuffers[id]; }

void SoundPlayer::loadMusic(MusicId id, const std::string& fileName)
{
    musicBuffers.acquire(id, thor::Resources::fromFile<sf::SoundBuffer>("Assets/Sound/" + fileName));
}

void SoundPlayer::loadSound(SoundId id, const std::string& fileName)
{
    soundBuffers.acquire(id, thor::Resources::fromFile<sf::SoundBuffer>("Assets/Sound/" + fileName));
}

void SoundPlayer::start(const sf::SoundBuffer& buffer)
{
    // Every finished sound goes, wherever it stands: the audio device has only so many sources, and a
    // long music track at the front must not keep the effects behind it alive.
    sounds.remove_if([](const sf::Sound& sound) { return sound.getStatus() == sf::Sound::Status::Stopped; });
    sounds.emplace_back(buffer).play();
}
