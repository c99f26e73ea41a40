// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// Finds where a sound occurs in a capture of the game: the normalised cross-correlation of the
// two at every offset, and its peaks. All files are raw mono 32-bit floats at one sample rate
// (ffmpeg ... -f f32le). Prints "SECONDS MATCH GAIN" for every offset where the match
// reaches THRESHOLD and is the best within SEPARATION seconds either side, in time order. MATCH is 1
// for the sound alone, lower with other sounds over it; GAIN is how loud the sound is there,
// relative to the template (the least-squares scale of the template in the capture).
// Each TEMPLATE is the same sound begun a little later, by a fraction of a sample at this rate: the
// mixer starts a sound at any sample of its own, higher rate, and a sound matched a fraction of a
// sample off loses its high notes, and so some of its match and gain. At each offset the template
// that matches best counts.
// Usage: sound_matches CAPTURE RATE THRESHOLD SEPARATION TEMPLATE...

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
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
    if (!file)
        throw std::runtime_error(std::string("cannot read all of ") + path);
    return {samples.begin(), samples.end()};
}

using Spectrum = std::vector<std::complex<double>>;

/// The discrete Fourier transform of `values`, in place; its size is a power of two. With `inverse`,
/// the inverse transform, not divided by the size.
void transform(Spectrum& values, bool inverse)
{
    const std::size_t size = values.size();
    for (std::size_t index = 1, reversed = 0; index < size; ++index)
    {
        std::size_t bit = size >> 1;
        for (; reversed & bit; bit >>= 1)
            reversed ^= bit;
        reversed |= bit;
        if (index < reversed)
            std::swap(values[index], values[reversed]);
    }
    const double pi = std::acos(-1.0);
    Spectrum turns(size / 2);
    for (std::size_t index = 0; index < turns.size(); ++index)
        turns[index] = std::polar(1.0, (inverse ? 2 : -2) * pi * static_cast<double>(index) / static_cast<double>(size));
    for (std::size_t length = 2; length <= size; length *= 2)
        for (std::size_t start = 0; start < size; start += length)
            for (std::size_t index = 0; index < length / 2; ++index)
            {
                const std::complex<double> even = values[start + index];
                const std::complex<double> odd = values[start + index + length / 2] * turns[index * (size / length)];
                values[start + index] = even + odd;
                values[start + index + length / 2] = even - odd;
            }
}

/// The samples' spectrum, padded with silence to `size`, a power of two.
Spectrum spectrumOf(const std::vector<double>& samples, std::size_t size)
{
    Spectrum spectrum(size);
    std::copy(samples.begin(), samples.end(), spectrum.begin());
    transform(spectrum, false);
    return spectrum;
}

/// The capture, as every template is compared with it.
struct Capture
{
    std::vector<double> samples;
    /// Its spectrum, padded so that no template's correlation wraps round its end.
    Spectrum spectrum;
    /// Its energy up to each sample, so that the energy under a template at any offset is one
    /// difference.
    std::vector<double> energyBefore;
};

Capture captureOf(std::vector<double> samples, std::size_t longestSound)
{
    std::size_t size = 1;
    while (size < samples.size() + longestSound)
        size *= 2;
    std::vector<double> energyBefore(samples.size() + 1, 0.0);
    for (std::size_t index = 0; index < samples.size(); ++index)
        energyBefore[index + 1] = energyBefore[index] + samples[index] * samples[index];
    Spectrum spectrum = spectrumOf(samples, size);
    return {std::move(samples), std::move(spectrum), std::move(energyBefore)};
}

struct Correlation
{
    std::vector<double> match;
    std::vector<double> gain;
};

/// The sound's correlation with the capture at every offset, worked out through their spectra: a
/// sum of products at each offset took seconds a template, and each sound has four.
Correlation correlate(const std::vector<double>& sound, const Capture& capture)
{
    // A capture shorter than the sound, or an empty sound, has no offset to match at: that is a
    // capture cut short or a template gone wrong, never "not heard".
    if (sound.empty())
        throw std::runtime_error("the sound to look for is empty");
    if (capture.samples.size() < sound.size())
        throw std::runtime_error("the capture (" + std::to_string(capture.samples.size()) +
                                 " samples) is shorter than the sound to look for (" +
                                 std::to_string(sound.size()) + ")");
    Correlation result;
    double soundEnergy = 0;
    for (const double sample : sound)
        soundEnergy += sample * sample;
    if (soundEnergy == 0)
        throw std::runtime_error("the sound to look for is silent");
    Spectrum products = spectrumOf(sound, capture.spectrum.size());
    for (std::size_t index = 0; index < products.size(); ++index)
        products[index] = capture.spectrum[index] * std::conj(products[index]);
    transform(products, true);

    const std::size_t offsets = capture.samples.size() - sound.size() + 1;
    result.match.resize(offsets);
    result.gain.resize(offsets);
    for (std::size_t offset = 0; offset < offsets; ++offset)
    {
        const double dot = products[offset].real() / static_cast<double>(products.size());
        const double windowEnergy = capture.energyBefore[offset + sound.size()] - capture.energyBefore[offset];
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

/// At each offset, the match and gain of the template that matches best there.
Correlation bestOf(const std::vector<Correlation>& correlations)
{
    if (correlations.empty())
        throw std::invalid_argument("no sound to match");
    Correlation best = correlations.front();
    for (const Correlation& other : correlations)
    {
        const std::size_t offsets = std::min(best.match.size(), other.match.size());
        best.match.resize(offsets);
        best.gain.resize(offsets);
        for (std::size_t offset = 0; offset < offsets; ++offset)
            if (other.match[offset] > best.match[offset])
            {
                best.match[offset] = other.match[offset];
                best.gain[offset] = other.gain[offset];
            }
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6)
    {
        std::cerr << "usage: " << argv[0] << " CAPTURE RATE THRESHOLD SEPARATION TEMPLATE...\n";
        return 2;
    }
    try
    {
        const double rate = std::atof(argv[2]);
        const double threshold = std::atof(argv[3]);
        const auto separation = static_cast<std::size_t>(std::atof(argv[4]) * rate);
        std::vector<std::vector<double>> sounds;
        std::size_t longestSound = 0;
        for (int argument = 5; argument < argc; ++argument)
        {
            sounds.push_back(readSamples(argv[argument]));
            longestSound = std::max(longestSound, sounds.back().size());
        }
        const Capture capture = captureOf(readSamples(argv[1]), longestSound);
        std::vector<Correlation> correlations;
        for (const std::vector<double>& sound : sounds)
            correlations.push_back(correlate(sound, capture));
        const Correlation correlation = bestOf(correlations);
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
