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

# keep_artifacts: what the test leaves in its work folder (the screenshots, the capture) goes to
# autopkgtest's artifacts when it ends, to look at.
keep_artifacts() {
  [[ -z ${AUTOPKGTEST_ARTIFACTS:-} || -z ${work:-} ]] ||
    find "$work" -maxdepth 2 -type f \( -name '*.ppm' -o -name '*.wav' -o -name '*.std*' \) \
      -exec cp -t "$AUTOPKGTEST_ARTIFACTS" {} + 2> /dev/null || true
}
