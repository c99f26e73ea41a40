# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# What the tests of the installed package share: the end-to-end helpers of the source tree (the
# tests run in it), run against the game as the menu entry starts it. Source it after set -euo
# pipefail.

# shellcheck source-path=SCRIPTDIR source=../../tests/e2e/lib.sh
source tests/e2e/lib.sh

# The menu entry's command: a path, no arguments.
menu_command() {
  sed -n 's/^Exec=//p' /usr/share/applications/vintrel.desktop
}

# keep_artifacts: what the test leaves in its work folder (the screenshots, the capture, the game's
# output) goes to a folder named after the test in autopkgtest's artifacts when it ends, to look at.
keep_artifacts() {
  [[ -n ${AUTOPKGTEST_ARTIFACTS:-} && -n ${work:-} ]] || return 0
  local kept
  kept=$AUTOPKGTEST_ARTIFACTS/$(basename "$0")
  mkdir -p "$kept"
  find "$work" -maxdepth 2 -type f \( -name '*.ppm' -o -name '*.wav' -o -name '*.std*' \) \
    -exec cp -t "$kept" {} +
}
