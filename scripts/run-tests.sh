#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Runs the tests of a build folder under a virtual X server and with no sound output, so that they
# need neither a screen nor a sound card, and play nothing on one: each test binary whole (see
# cmake/GoogleTestEntries.cmake), two tests at a time. A filter that selects no test fails the run.
# Usage: run-tests.sh BUILD_DIR [CTEST ARGUMENTS...], e.g. -L 'unit|display'.
set -euo pipefail
build=$1; shift
# The X server must not reset when its last client leaves: SFML disconnects and reconnects as GL
# objects come and go, and would find it gone.
cd "$build"
# SFML 2 plays through OpenAL Soft, here into its silent driver. SFML 3's miniaudio is given a sound
# server that is not there and an ALSA with no device, and plays into none. The sound tests record
# through a server of their own (tests/audio/capture.sh).
# Mesa's shader cache would be written into the home folder: the tests leave nothing there.
ALSOFT_DRIVERS=null PULSE_SERVER=unix:/nonexistent ALSA_CONFIG_PATH=/dev/null JACK_NO_START_SERVER=1 \
  MESA_SHADER_CACHE_DISABLE=true exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --output-on-failure --no-tests=error -j 2 -LE single "$@"
