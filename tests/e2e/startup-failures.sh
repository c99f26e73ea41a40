#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Starts the real game with damaged copies of its assets: it must report the first broken file on
# standard output, open no window, not wait for a key when nobody is at a terminal (it must end
# within 60 s), and exit with 0. At a terminal it must wait for Enter after the report.
# Usage: startup-failures.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

cannon='Failed to load resource "[FromFile] Assets/Texture/Cannon.png"'
font='Failed to load resource "[FromFile] Assets/Font/Wonderland.ttf"'
no_shader='Failed to access resource, ID not currently stored in ResourceHolder'
first_texture='Failed to load resource "[FromFile] Assets/Texture/BriskoAnimated.png"'

# marked EVENTS COUNT: sets a property of the root window, and tells whether the watcher's EVENTS
# show it set COUNT times. Set again on each try, as the watcher may not have listened the first time.
marked() {
  xprop -root -f _VINTREL_MARK 8s -set _VINTREL_MARK "$2"
  sleep 0.1
  (($(grep -c _VINTREL_MARK "$1") >= $2))
}

# check_case NAME EXPECTED_MESSAGE DAMAGE: DAMAGE runs inside a fresh copy of the assets' parent folder.
check_case() {
  local name=$1 message=$2 damage=$3
  make_run_folder "$name"
  cp -r "$assets" "$run/Assets"
  (cd "$run" && eval "$damage")

  # One watcher for the whole run: every window shown on the screen is reported as a MapNotify. It
  # is known to listen once it has reported a first mark, and to have had every event of the run
  # once it has reported a second: the X server sends a client its events in order.
  xev -root -event substructure -event property > "$run/windows" &
  local watcher=$!
  end_at_exit "$watcher"
  poll_until 30 marked "$run/windows" 1 || fail "$name: the window watcher did not start"
  local code=0
  (cd "$run" && exec timeout 60 "$game" < /dev/null > stdout 2> stderr) || code=$?
  poll_until 30 marked "$run/windows" 2 || fail "$name: the window watcher fell silent"
  end_process "$watcher"
  forget_process "$watcher"

  [[ $code -eq 0 ]] || fail "$name: exit code $code (124 means it hung); it said: $(tail -n 3 "$run/stderr")"
  ! grep -q MapNotify "$run/windows" || fail "$name: a window was shown"
  printf 'EXCEPTION: %s\n\n' "$message" > "$run/expected"
  cmp -s "$run/expected" "$run/stdout" || fail "$name: printed '$(cat "$run/stdout")'"
}

check_case cannon-missing "$cannon" 'rm Assets/Texture/Cannon.png'
check_case cannon-and-santa-missing "$cannon" 'rm Assets/Texture/Cannon.png Assets/Texture/Santa.png'
check_case font-missing "$font" 'rm Assets/Font/Wonderland.ttf'
check_case shader-missing "$no_shader" 'rm Assets/Shader/Grayscale.frag'
check_case shader-broken "$no_shader" 'echo "this is not GLSL" > Assets/Shader/Grayscale.frag'
check_case no-assets-folder "$first_texture" 'rm -r Assets'
check_case directory-for-texture "$cannon" 'rm Assets/Texture/Cannon.png && mkdir Assets/Texture/Cannon.png'
check_case directory-for-shader "$no_shader" 'rm Assets/Shader/Grayscale.frag && mkdir Assets/Shader/Grayscale.frag'

# A player at a terminal gets time to read the report: the game waits for Enter before it ends. Enter
# is typed only once the report has come and the game has stood waiting for two seconds.
check_waits_for_enter_at_a_terminal() {
  make_run_folder terminal
  check_waits_for_key terminal "$run" "EXCEPTION: $first_texture" $'\n' script -qefc "$game" /dev/null
}
check_waits_for_enter_at_a_terminal
finish
