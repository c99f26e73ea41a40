#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Starts the real game on a virtual screen of the given size: the window titled "Vintrel" must show
# the whole 1920 x 1080 design area scaled to the screen, and Escape or a close request must end the
# game quietly with exit code 0.
# Usage: window.sh GAME ASSETS WIDTHxHEIGHT CLOSE_REQUEST_TOOL
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/lib.sh"
run_inside_xvfb "$3" "$0" "$@"

game=$1
assets=$2
size=$3
send_close_request=$4
make_work_folder "$assets"
use_screen "$size"
screen_background "$assets" "$work/background.ppm"

# check_quit NAME QUIT_COMMAND
check_quit() {
  local name=$1 quit=$2
  (cd "$work" && exec "$game" < /dev/null > "$work/$name.stdout" 2> "$work/$name.stderr") &
  game_pid=$!
  if ! wait_for_window > /dev/null; then
    fail "$name: no window titled Vintrel appeared"
    end_game
    return
  fi
  wait_for_first_frame
  check_display "$name"

  eval "$quit"
  wait_for_exit "$game_pid"
  if [[ $exit_code == running ]]; then
    fail "$name: still running after '$quit'"
    end_game
    return
  fi
  [[ $exit_code -eq 0 ]] || fail "$name: exit code $exit_code"
  [[ ! -s "$work/$name.stdout" ]] || fail "$name: printed '$(cat "$work/$name.stdout")'"
}

check_quit escape 'xdotool key Escape'
check_quit close-request "\"$send_close_request\" Vintrel"
finish
