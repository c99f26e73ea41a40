// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// The sound effects and music as files: decoded here without an audio device.

#include "AssetTestSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

namespace assetcheck
{

struct Sound
{
    std::string file; // under Assets/Sound
};

class SoundFile : public ::testing::TestWithParam<Sound>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(decode(assetPath("Sound/" + GetParam().file), sound)) << GetParam().file << " does not open";
    }

    DecodedSound sound;
};

TEST_P(SoundFile, DecodesToTheEnd)
{
    EXPECT_GT(sound.samples.size(), 0u);
    EXPECT_EQ(sound.samples.size(), sound.announcedSamples);
}

// Effects are levelled by loudness to -20.3 to -19.5 LUFS at their loudest and the music to -26 LUFS,
// which puts all of them between -30 and -18 dBFS RMS; a broken generator step tends to give silence
// or near-silence, far under this.
TEST_P(SoundFile, IsAudible)
{
    EXPECT_GT(rmsDbfs(sound), -40.0);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile,
                         ::testing::Values(Sound{"alarm.ogg"}, Sound{"canonshot.wav"}, Sound{"snowmanshot.wav"},
                                           Sound{"sledbounce.wav"}, Sound{"hit.wav"}, Sound{"intro1.ogg"},
                                           Sound{"loop1.ogg"}),
                         NameAfterFile());

// The game starts the loop 1651 steps of 16666 us after the intro and then every 3285 steps, without
// waiting for the track before it. Each track's music lasts exactly that long, to within a
// millisecond, so that the next one starts on the beat; then it rings on for a quarter of a second,
// fading, so that a next start a frame or two late finds no silence.
struct MusicLengthCase
{
    std::string file;
    int steps;
};

constexpr double StepSeconds = 16666e-6;
constexpr double TailSeconds = 0.25;

/// The RMS level of the samples from `from` to `to` seconds, in dB of full scale.
double levelBetween(const DecodedSound& sound, double from, double to)
{
    const auto first = static_cast<std::size_t>(from * sound.sampleRate) * sound.channels;
    const auto last = static_cast<std::size_t>(to * sound.sampleRate) * sound.channels;
    double sum = 0.0;
    for (std::size_t index = first; index < last; ++index)
        sum += static_cast<double>(sound.samples[index]) * sound.samples[index];
    return 10.0 * std::log10(sum / static_cast<double>(last - first) / (32768.0 * 32768.0));
}

class MusicLength : public ::testing::TestWithParam<MusicLengthCase>
{
};

TEST_P(MusicLength, LastsAsManyStepsAsTheGamePlaysItAndRingsOn)
{
    const MusicLengthCase& expected = GetParam();
    DecodedSound music;
    ASSERT_TRUE(decode(assetPath("Sound/" + expected.file), music));
    const double interval = expected.steps * StepSeconds;
    ASSERT_NEAR(music.seconds(), interval + TailSeconds, 0.001);
    // Still well audible a tenth of a second into the tail: far above the -60 dBFS of silence.
    EXPECT_GT(levelBetween(music, interval, interval + 0.1), -45.0);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLength,
                         ::testing::Values(MusicLengthCase{"intro1.ogg", 1651}, MusicLengthCase{"loop1.ogg", 3285}),
                         NameAfterFile());

} // namespace assetcheck
