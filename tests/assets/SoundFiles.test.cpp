// The sound effects and music as files: decoded here without an audio device.

#include "AssetTestSupport.hpp"

#include <gtest/gtest.h>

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

// Effects are levelled by loudness to -14.5 to -13 LUFS at their loudest and the music to -20.5 LUFS,
// which puts all of them between -24 and -13 dBFS RMS; a broken generator step tends to give silence
// or near-silence, far under this.
TEST_P(SoundFile, IsAudible)
{
    EXPECT_GT(rmsDbfs(sound), -30.0);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile,
                         ::testing::Values(Sound{"alarm.ogg"}, Sound{"canonshot.wav"}, Sound{"snowmanshot.wav"},
                                           Sound{"sledbounce.wav"}, Sound{"hit.wav"}, Sound{"intro1.ogg"},
                                           Sound{"loop1.ogg"}),
                         NameAfterFile());

// The game starts the loop 1651 steps of 16666 us after the intro and then every 3285 steps, without
// waiting for the track before it: each must last exactly that long, so that the next one starts where
// it ends, with neither a gap nor an overlap of more than a millisecond.
struct MusicLengthCase
{
    std::string file;
    int steps;
};

constexpr double StepSeconds = 16666e-6;

class MusicLength : public ::testing::TestWithParam<MusicLengthCase>
{
};

TEST_P(MusicLength, LastsAsManyStepsAsTheGamePlaysIt)
{
    const MusicLengthCase& expected = GetParam();
    DecodedSound music;
    ASSERT_TRUE(decode(assetPath("Sound/" + expected.file), music));
    EXPECT_NEAR(music.seconds(), expected.steps * StepSeconds, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLength,
                         ::testing::Values(MusicLengthCase{"intro1.ogg", 1651}, MusicLengthCase{"loop1.ogg", 3285}),
                         NameAfterFile());

} // namespace assetcheck
