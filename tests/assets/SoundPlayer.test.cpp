// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// The game's SoundPlayer, heard through OpenAL Soft's wave-file backend: the ctest entry points
// ALSOFT_CONF at a configuration that sends the audio device's output to VINTREL_AUDIO_CAPTURE.
// In its own executable, because a process has one audio device and the capture ends with it.

#include "AssetTestSupport.hpp"

#include "audio/SoundPlayer.hpp"

#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace assetcheck
{

struct Stretch
{
    double start; // s
    double end;   // s
};

/// Where a sound is on: 10 ms windows louder than -50 dBFS, with gaps under 0.1 s bridged.
std::vector<Stretch> soundingStretches(const DecodedSound& sound)
{
    const std::size_t window = sound.sampleRate / 100 * sound.channels;
    const double windowSeconds = 0.01;
    std::vector<Stretch> stretches;
    for (std::size_t first = 0; first + window <= sound.samples.size(); first += window)
    {
        const std::int16_t* begin = sound.samples.data() + first;
        if (rmsDbfs(begin, begin + window) < -50.0)
            continue;
        const double start = static_cast<double>(first / window) * windowSeconds;
        if (!stretches.empty() && start - stretches.back().end < 0.1)
            stretches.back().end = start + windowSeconds;
        else
            stretches.push_back({start, start + windowSeconds});
    }
    return stretches;
}

double rmsDbfs(const DecodedSound& sound, Stretch stretch)
{
    const auto at = [&sound](double seconds)
    { return sound.samples.data() + static_cast<std::size_t>(seconds * sound.sampleRate) * sound.channels; };
    return rmsDbfs(at(stretch.start), at(stretch.end));
}

struct Played
{
    SoundId id;
    std::string file;
    DecodedSound source;
};

TEST(SoundPlayer, PlaysEachSoundWholeIntoTheAudioOutput)
{
    std::vector<Played> played = {{SoundId::Hit, "hit.wav", {}}, {SoundId::CanonShot, "canonshot.wav", {}}};
    for (Played& sound : played)
        ASSERT_TRUE(decode(assetPath("Sound/" + sound.file), sound.source)) << sound.file;

    // A capture left from an earlier run must not stand in for this one.
    std::remove(VINTREL_AUDIO_CAPTURE);
    {
        SoundPlayer player;
        for (const Played& sound : played)
        {
            player.playSound(sound.id);
            // Let it end, and leave a gap so that the next one is heard apart.
            sf::sleep(sf::seconds(static_cast<float>(sound.source.seconds()) + 0.5f));
        }
    } // The device closes with the player's last sound and buffer, and the capture file is complete.

    DecodedSound captured;
    ASSERT_TRUE(decode(VINTREL_AUDIO_CAPTURE, captured)) << "no capture in " << VINTREL_AUDIO_CAPTURE;
    const std::vector<Stretch> heard = soundingStretches(captured);
    ASSERT_EQ(heard.size(), played.size()) << "sounds heard in the capture";

    for (std::size_t index = 0; index < played.size(); ++index)
    {
        const Played& sound = played[index];
        const std::vector<Stretch> inFile = soundingStretches(sound.source);
        ASSERT_FALSE(inFile.empty()) << sound.file;
        EXPECT_NEAR(heard[index].end - heard[index].start, inFile.back().end - inFile.front().start, 0.1)
            << sound.file << " is heard as long as it lasts";
        // Panning a mono sound to the middle of two channels costs 3 dB on each.
        EXPECT_GT(rmsDbfs(captured, heard[index]), rmsDbfs(sound.source) - 6.0)
            << sound.file << " is heard at full volume";
    }
    // The second sound starts when it is played, after the first and its gap.
    EXPECT_NEAR(heard[1].start - heard[0].start, played[0].source.seconds() + 0.5, 0.25);
}

} // namespace assetcheck
