// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "audio/SoundPlayer.hpp"

#include <SfmlSeam.hpp>

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Checks the sound player with real files and real playback. SetUp writes generated tones into a
// temporary folder and makes it the working folder, as the player loads its sounds by relative
// path when it is constructed. A test therefore changes or removes files first and creates its
// player afterwards. Tests of failed loading go through loadFailure, which turns the exception
// into its text.
constexpr unsigned int SampleRate = 11025;

void writeTone(const fs::path& file, float seconds)
{
    // One channel, so one value per sample: 0.01 s gives 110 samples, the fraction cut off.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(index) * 0.25));
    sf::SoundBuffer buffer;
    // A failed ASSERT leaves only this helper; the calling code carries on.
    ASSERT_TRUE(seam::loadFromSamples(buffer, samples.data(), samples.size(), 1, SampleRate));
    ASSERT_TRUE(buffer.saveToFile(file.string()));
}

/// A working folder with a sound folder of its own: short effects and a long first music track.
class SoundPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = fs::current_path();
        folder = fs::temp_directory_path() / ("vintrel-sounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(folder / "Assets/Sound");
        for (const char* effect : {"alarm.ogg", "canonshot.wav", "snowmanshot.wav", "sledbounce.wav", "hit.wav"})
            writeTone(folder / "Assets/Sound" / effect, 0.01f);
        // Long enough to be still playing after hundreds of short effects.
        writeTone(folder / "Assets/Sound/intro1.ogg", 60.f);
        writeTone(folder / "Assets/Sound/loop1.ogg", 1.f);
        fs::current_path(folder);
    }

    void TearDown() override
    {
        // The working folder is changed back first, so that the process does not stand in a folder
        // being deleted.
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    std::string loadFailure()
    {
        try
        {
            SoundPlayer player;
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        // Differs from every expected message, so a load that wrongly succeeds fails the
        // comparison.
        return "loaded";
    }

    fs::path previous;
    fs::path folder;
};

TEST_F(SoundPlayerTest, EffectsBehindALongTrackStillPlayAndFinishedOnesAreDiscarded)
{
    SoundPlayer player;
    player.playMusic(MusicId::Intro1);

    // More effects, one after the other, than the 256 sources OpenAL Soft offers.
    for (int effect = 0; effect < 300; ++effect)
    {
        player.playSound(SoundId::Hit);
        ASSERT_EQ(player.liveSounds().back().getStatus(), sf::Sound::Status::Playing) << "effect " << effect;
        // Holds only if finished effects are dropped as new ones start; otherwise the list would
        // grow with each call.
        ASSERT_LE(player.liveSounds().size(), 2u) << "only the track and the new effect can still play";
        // Waits for the effect to end, but for at least 400 ms at most 200 polls, so a sound that
        // never stops cannot hang the test.
        for (int wait = 0; wait < 200 && player.liveSounds().back().getStatus() == sf::Sound::Status::Playing; ++wait)
            sf::sleep(sf::milliseconds(2));
    }
    EXPECT_EQ(player.liveSounds().front().getStatus(), sf::Sound::Status::Playing) << "the long track plays on";
}

TEST_F(SoundPlayerTest, EveryCallStartsASoundOverlappingTheSameEffect)
{
    // Replaces the 0.01 s tone before the player loads it; at 2 s the first shot is still sounding
    // when the second starts.
    writeTone("Assets/Sound/canonshot.wav", 2.f);
    SoundPlayer player;
    player.playSound(SoundId::CanonShot);
    player.playSound(SoundId::CanonShot);

    ASSERT_EQ(player.liveSounds().size(), 2u);
    for (const sf::Sound& shot : player.liveSounds())
        EXPECT_EQ(shot.getStatus(), sf::Sound::Status::Playing);
}

TEST_F(SoundPlayerTest, MissingOrNonFileSoundIsReportedByItsPath)
{
    const std::string message = "Failed to load resource \"[FromFile] Assets/Sound/hit.wav\"";
    fs::remove("Assets/Sound/hit.wav");
    EXPECT_EQ(loadFailure(), message);

    // The decoder would spin forever on a directory; it must fail at once like a missing file.
    fs::create_directory("Assets/Sound/hit.wav");
    // A directory in place of the file must give the same message as no file at all.
    EXPECT_EQ(loadFailure(), message);
}

TEST_F(SoundPlayerTest, FirstMissingFileInLoadingOrderIsTheOneReported)
{
    fs::remove("Assets/Sound/alarm.ogg");
    fs::remove("Assets/Sound/loop1.ogg");
    // Both files are gone, but loading stops at the first failure, so only the alarm is named.
    EXPECT_EQ(loadFailure(), "Failed to load resource \"[FromFile] Assets/Sound/alarm.ogg\"");
}

} // namespace
