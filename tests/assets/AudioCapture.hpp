// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

namespace assetcheck
{

/// Records what this process plays from now on (tests/audio/capture.sh), through the sound library its
/// SFML plays with, into a 16-bit stereo WAV file. Made before the process opens its audio device: it
/// sets the environment the device is opened in. Under Wine, where no shell script runs, the test's
/// environment already sends OpenAL Soft's output to the file (tests/assets/CMakeLists.txt), and the
/// capture only removes an old file.
class AudioCapture
{
public:
    /// Starts the recording in the folder, emptied first; throws std::runtime_error if it cannot.
    AudioCapture(std::string folder, std::string wav);
    /// Ends the recording if stop() has not, ignoring whether that fails.
    ~AudioCapture();

    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    /// Once the audio device is closed: ends the recording and completes the WAV file; false if it
    /// could not.
    bool stop();

private:
    /// Exports every VARIABLE=VALUE line of the command's output; false if the command fails.
    bool exportOutputOf(const std::string& command);
    /// Whether this build runs the capture script (all but the Windows build).
    static bool capturing();

    std::string folder;
    std::string wav;
    std::vector<std::string> environment;
    bool stopped = false;
};

} // namespace assetcheck
