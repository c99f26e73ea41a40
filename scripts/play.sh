#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Installs what is missing, builds the game and its assets, and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scripts/install-dependencies.sh
scripts/build.sh -DVINTREL_BUILD_TESTS=OFF

# Without a display SFML would abort with an obscure message as soon as it loads the first picture.
if ! xdpyinfo > /dev/null 2>&1; then
  echo "Vintrel needs a graphical desktop, but no X display is reachable (DISPLAY='${DISPLAY:-}')." >&2
  exit 1
fi
cd build
exec ./vintrel
