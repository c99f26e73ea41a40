#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Starts the real game on a virtual screen of the given size: the window titled "Vintrel" must show
# the whole 1920 x 1080 design area scaled to the screen, and Escape or a close request must end the
# game quietly with exit code 0.
# Usage: window.sh GAME ASSETS WIDTHxHEIGHT CLOSE_REQUEST_TOOL
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin "$3" "$@"
send_close_request=$4

check_start_up escape "$work" "$game"
check_start_up close-request "$work" "$game" "$send_close_request" Vintrel
finish
