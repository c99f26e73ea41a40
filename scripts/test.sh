#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, under a virtual X server and with
# OpenAL's silent output, so it needs neither a screen nor a sound card. The X server must not reset when
# its last client leaves: SFML disconnects and reconnects as GL objects come and go, and would find it gone.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scripts/install-dependencies.sh --test
scripts/build.sh -DVINTREL_BUILD_TESTS=ON
cd build
ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --output-on-failure "$@"
