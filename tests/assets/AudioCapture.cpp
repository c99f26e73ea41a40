// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "AudioCapture.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

namespace assetcheck
{
namespace
{

std::string captureCommand(const std::string& action, const std::string& folder, const std::string& last)
{
    return std::string(VINTREL_CAPTURE_SCRIPT) + " " + action + " " + VINTREL_SOUND_LIBRARY + " '" + folder + "' '" +
           last + "'";
}

} // namespace

bool AudioCapture::exportOutputOf(const std::string& command)
{
    FILE* output = popen(command.c_str(), "r");
    if (!output)
        return false;
    char line[4096];
    while (std::fgets(line, sizeof line, output))
    {
        std::string& assignment = environment.emplace_back(line);
        if (!assignment.empty() && assignment.back() == '\n')
            assignment.pop_back();
        // putenv keeps the string itself, which the list holds for as long as the capture runs.
        putenv(assignment.data());
    }
    return pclose(output) == 0;
}

AudioCapture::AudioCapture(std::string captureFolder, std::string wavFile)
: folder(std::move(captureFolder))
, wav(std::move(wavFile))
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // A capture left from an earlier run must not stand in for this one.
    std::filesystem::remove(wav);
    if (!capturing())
        return;
    if (!exportOutputOf(captureCommand("start", folder, "int16")))
    {
        stop();
        throw std::runtime_error("the audio capture did not start");
    }
}

AudioCapture::~AudioCapture()
{
    if (!stopped)
        stop();
}

bool AudioCapture::stop()
{
    stopped = true;
    return !capturing() || std::system(captureCommand("stop", folder, wav).c_str()) == 0;
}

bool AudioCapture::capturing() { return !std::string(VINTREL_CAPTURE_SCRIPT).empty(); }

} // namespace assetcheck
