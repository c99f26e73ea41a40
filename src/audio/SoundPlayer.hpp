// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "audio/SoundIdentifiers.hpp"

#include <thor/ResourceHolder.hpp>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <list>
#include <string>

/// Loads every sound effect and music track at start and plays them on request, fire and forget:
/// every call starts a new sound, overlapping whatever plays already, the same effect included.
class SoundPlayer
{
public:
    /// Loads all files from Assets/Sound; throws thor::ResourceLoadingException for the first that fails.
    SoundPlayer();
    virtual ~SoundPlayer() = default;

    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    virtual void playMusic(MusicId id);
    virtual void playSound(SoundId id);

    /// The sounds started and not yet discarded, oldest first.
    const std::list<sf::Sound>& liveSounds() const;

protected:
    const sf::SoundBuffer& buffer(MusicId id) const;
    const sf::SoundBuffer& buffer(SoundId id) const;

    /// Starts a new sound on the buffer: the one step that reaches the audio device. Virtual so that
    /// tests can record what a player would hear, the player's every decision before it made.
    virtual void start(const sf::SoundBuffer& buffer);

private:
    void loadMusic(MusicId id, const std::string& fileName);
    void loadSound(SoundId id, const std::string& fileName);

    thor::ResourceHolder<sf::SoundBuffer, SoundId> soundBuffers;
    thor::ResourceHolder<sf::SoundBuffer, MusicId> musicBuffers;
    // A list, because erasing from it never moves the other sounds, and moving a playing sf::Sound stops it.
    std::list<sf::Sound> sounds;
};
