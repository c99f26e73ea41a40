#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, under a virtual X server and with
# OpenAL's silent output, so it needs neither a screen nor a sound card.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scripts/install-dependencies.sh --test
scripts/build.sh -DVINTREL_BUILD_TESTS=ON
cd build
ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure "$@"
