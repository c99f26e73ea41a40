#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# The developer's quick loop: builds build/ with its tests and runs the unit, display, audio and
# end-to-end tests there, in a few minutes. The full test command, scripts/test.sh, also checks the
# assets' reproducibility, the sanitizer build, the Debian package and the Windows build.
# Extra arguments go to ctest, e.g. -R sled.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scripts/install-dependencies.sh --test
scripts/build.sh -DVINTREL_BUILD_TESTS=ON
scripts/run-tests.sh build -L 'unit|display|audio|e2e' "$@"
