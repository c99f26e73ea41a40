// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// Finds where a sound occurs in a capture of the game: the normalised cross-correlation of the
// two at every offset, and its peaks. Both files are raw mono 32-bit floats at one sample rate
// (ffmpeg ... -f f32le). Prints "SECONDS MATCH GAIN" for every offset where the match
// reaches THRESHOLD and is the best within SEPARATION seconds either side, in time order. MATCH is 1
// for the sound alone, lower with other sounds over it; GAIN is how loud the sound is there,
// relative to the template (the least-squares scale of the template in the capture).
// Usage: sound_matches TEMPLATE CAPTURE RATE THRESHOLD SEPARATION

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

std::vector<double> readSamples(const char* path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<float> samples(static_cast<std::size_t>(file.tellg()) / sizeof(float));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return {samples.begin(), samples.end()};
}

struct Correlation
{
    std::vector<double> match;
    std::vector<double> gain;
};

Correlation correlate(const std::vector<double>& sound, const std::vector<double>& capture)
{
    Correlation result;
    if (sound.empty() || capture.size() < sound.size())
        return result;
    double soundEnergy = 0;
    for (const double sample : sound)
        soundEnergy += sample * sample;
    if (soundEnergy == 0)
        throw std::runtime_error("the sound to look for is silent");
    // The capture's energy up to each sample, so that the energy under the template at any offset
    // is one difference.
    std::vector<double> energyBefore(capture.size() + 1, 0.0);
    for (std::size_t index = 0; index < capture.size(); ++index)
        energyBefore[index + 1] = energyBefore[index] + capture[index] * capture[index];

    const std::size_t offsets = capture.size() - sound.size() + 1;
    result.match.resize(offsets);
    result.gain.resize(offsets);
    for (std::size_t offset = 0; offset < offsets; ++offset)
    {
        double dot = 0;
        for (std::size_t index = 0; index < sound.size(); ++index)
            dot += sound[index] * capture[offset + index];
        const double windowEnergy = energyBefore[offset + sound.size()] - energyBefore[offset];
        // Silence, where rounding in the sums would otherwise make a match of nothing.
        const bool silent = windowEnergy <= soundEnergy * 1e-9;
        result.match[offset] = silent ? 0 : dot / std::sqrt(soundEnergy * windowEnergy);
        result.gain[offset] = dot / soundEnergy;
    }
    return result;
}

/// The highest match within `separation` offsets either side of each offset.
std::vector<double> neighbourhoodMaxima(const std::vector<double>& match, std::size_t separation)
{
    std::vector<double> maxima(match.size());
    // Offsets whose match may still be the highest of a later neighbourhood, highest first.
    std::deque<std::size_t> candidates;
    std::size_t next = 0;
    for (std::size_t offset = 0; offset < match.size(); ++offset)
    {
        for (; next < match.size() && next <= offset + separation; ++next)
        {
            while (!candidates.empty() && match[candidates.back()] <= match[next])
                candidates.pop_back();
            candidates.push_back(next);
        }
        while (candidates.front() + separation < offset)
            candidates.pop_front();
        maxima[offset] = match[candidates.front()];
    }
    return maxima;
}

/// The offsets whose match reaches the threshold and is the best within `separation` either side;
/// of a flat top, its first offset.
std::vector<std::size_t> peaks(const std::vector<double>& match, double threshold, std::size_t separation)
{
    const std::vector<double> maxima = neighbourhoodMaxima(match, separation);
    std::vector<std::size_t> found;
    for (std::size_t offset = 0; offset < match.size(); ++offset)
        if (match[offset] >= threshold && match[offset] >= maxima[offset] &&
            (found.empty() || offset - found.back() > separation))
            found.push_back(offset);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6)
    {
        std::cerr << "usage: " << argv[0] << " TEMPLATE CAPTURE RATE THRESHOLD SEPARATION\n";
        return 2;
    }
    try
    {
        const std::vector<double> sound = readSamples(argv[1]);
        const std::vector<double> capture = readSamples(argv[2]);
        const double rate = std::atof(argv[3]);
        const double threshold = std::atof(argv[4]);
        const auto separation = static_cast<std::size_t>(std::atof(argv[5]) * rate);
        const Correlation correlation = correlate(sound, capture);
        for (const std::size_t offset : peaks(correlation.match, threshold, separation))
            std::printf("%.5f %.3f %.3f\n", static_cast<double>(offset) / rate, correlation.match[offset],
                        correlation.gain[offset]);
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
