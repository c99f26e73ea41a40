#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Configures (once) and builds Vintrel with its assets in build/. Pass -DVINTREL_BUILD_TESTS=ON or OFF.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
cmake -S . -B build -G Ninja "$@" > /dev/null
cmake --build build
