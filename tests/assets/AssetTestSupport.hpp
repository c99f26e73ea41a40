// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

// Helpers shared by the tests of the generated asset files. They run in the build folder, next to
// the Assets folder the game loads from.

#include <SFML/Audio/InputSoundFile.hpp>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace assetcheck
{

inline std::string assetPath(const std::string& relative) { return "Assets/" + relative; }

/// Names the cases of a table after their file: "Texture/Treasure-off.png" gives "Treasure_off",
/// so that ctest lists e.g. Pictures/AssetFile.ExistsAndLoads/Treasure_off.
struct NameAfterFile
{
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        const std::string& file = info.param.file;
        const std::size_t slash = file.find_last_of('/');
        std::string name = file.substr(slash == std::string::npos ? 0 : slash + 1);
        name = name.substr(0, name.find_last_of('.'));
        for (char& c : name)
            if (std::isalnum(static_cast<unsigned char>(c)) == 0)
                c = '_';
        return name;
    }
};

/// Failure messages show a case by its file instead of a byte dump.
template <class Param>
auto operator<<(std::ostream& out, const Param& param) -> decltype(param.file, out)
{
    return out << param.file;
}

/// A whole sound file, decoded; samples are interleaved by channel.
struct DecodedSound
{
    std::vector<std::int16_t> samples;
    unsigned int channels = 0;
    unsigned int sampleRate = 0;
    /// What the file's header announces, to tell a truncated stream from a short sound.
    std::uint64_t announcedSamples = 0;

    double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

/// Reads the samples with sf::InputSoundFile, which needs no audio device (sf::SoundBuffer opens one,
/// and without one its sample rate cannot be trusted). False if the file cannot be opened.
inline bool decode(const std::string& path, DecodedSound& sound)
{
    sf::InputSoundFile file;
    if (!file.openFromFile(path) || file.getChannelCount() == 0 || file.getSampleRate() == 0)
        return false;
    sound.channels = file.getChannelCount();
    sound.sampleRate = file.getSampleRate();
    sound.announcedSamples = file.getSampleCount();
    sound.samples.clear();
    std::vector<std::int16_t> chunk(8192 * sound.channels);
    while (const std::uint64_t read = file.read(chunk.data(), chunk.size()))
        sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
    return true;
}

/// Root mean square of samples [first, last) in dB relative to full scale; minus infinity for none
/// or digital silence.
inline double rmsDbfs(const std::int16_t* first, const std::int16_t* last)
{
    double sum = 0.0;
    for (const std::int16_t* sample = first; sample != last; ++sample)
        sum += static_cast<double>(*sample) * *sample;
    if (sum == 0.0)
        return -std::numeric_limits<double>::infinity();
    return 10.0 * std::log10(sum / static_cast<double>(last - first)) - 20.0 * std::log10(32768.0);
}

inline double rmsDbfs(const DecodedSound& sound)
{
    return rmsDbfs(sound.samples.data(), sound.samples.data() + sound.samples.size());
}

} // namespace assetcheck
