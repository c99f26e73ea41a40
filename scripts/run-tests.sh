#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Runs the tests of a build folder under a virtual X server and with OpenAL's silent output, so that
# they need neither a screen nor a sound card: each test binary whole (see
# cmake/GoogleTestEntries.cmake), two tests at a time. A filter that selects no test fails the run.
# Usage: run-tests.sh BUILD_DIR [CTEST ARGUMENTS...], e.g. -L 'unit|display'.
set -euo pipefail
build=$1; shift
# The X server must not reset when its last client leaves: SFML disconnects and reconnects as GL
# objects come and go, and would find it gone.
cd "$build"
ALSOFT_DRIVERS=null exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  ctest --output-on-failure --no-tests=error -j 2 -LE single "$@"
