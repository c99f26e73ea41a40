#!/usr/bin/env bash
# Starts the real game with damaged copies of its assets: it must report the first broken file on
# standard output, open no window, not wait for a key when nobody is at a terminal, and exit with 0.
# Usage: startup-failures.sh GAME ASSETS
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/lib.sh"
run_inside_xvfb 1920x1080 "$0" "$@"

game=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cannon='Failed to load resource "[FromFile] Assets/Texture/Cannon.png"'
font='Failed to load resource "[FromFile] Assets/Font/Wonderland.ttf"'
no_shader='Failed to access resource, ID not currently stored in ResourceHolder'
first_texture='Failed to load resource "[FromFile] Assets/Texture/BriskoAnimated.png"'

# check_case NAME EXPECTED_MESSAGE DAMAGE: DAMAGE runs inside a fresh copy of the assets' parent folder.
check_case() {
  local name=$1 message=$2 damage=$3
  local dir="$work/$name"
  mkdir -p "$dir"
  cp -r "$assets" "$dir/Assets"
  (cd "$dir" && eval "$damage")

  # One watcher for the whole run: every window shown on the screen is reported as a MapNotify.
  xev -root -event substructure > "$dir/windows" &
  local watcher=$!
  sleep 0.2
  local code=0
  (cd "$dir" && exec timeout 20 "$game" < /dev/null > stdout 2> stderr) || code=$?
  sleep 0.2
  kill "$watcher"

  [[ $code -eq 0 ]] || fail "$name: exit code $code (124 means it hung); it said: $(tail -n 3 "$dir/stderr")"
  ! grep -q MapNotify "$dir/windows" || fail "$name: a window was shown"
  printf 'EXCEPTION: %s\n\n' "$message" > "$dir/expected"
  cmp -s "$dir/expected" "$dir/stdout" || fail "$name: printed '$(cat "$dir/stdout")'"
}

check_case cannon-missing "$cannon" 'rm Assets/Texture/Cannon.png'
check_case cannon-and-santa-missing "$cannon" 'rm Assets/Texture/Cannon.png Assets/Texture/Santa.png'
check_case font-missing "$font" 'rm Assets/Font/Wonderland.ttf'
check_case shader-missing "$no_shader" 'rm Assets/Shader/Grayscale.frag'
check_case shader-broken "$no_shader" 'echo "this is not GLSL" > Assets/Shader/Grayscale.frag'
check_case no-assets-folder "$first_texture" 'rm -r Assets'
check_case directory-for-texture "$cannon" 'rm Assets/Texture/Cannon.png && mkdir Assets/Texture/Cannon.png'
check_case directory-for-shader "$no_shader" 'rm Assets/Shader/Grayscale.frag && mkdir Assets/Shader/Grayscale.frag'

# A player at a terminal gets time to read the report: the game waits for Enter before it ends.
check_waits_for_enter_at_a_terminal() {
  local dir="$work/terminal"
  mkdir -p "$dir"
  (cd "$dir" && { sleep 2; echo; } | exec timeout 20 script -qefc "$game" /dev/null > stdout) &
  local pid=$!
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "terminal: ended without waiting for Enter"
  wait_for_exit "$pid"
  [[ $exit_code == 0 ]] || fail "terminal: exit code $exit_code"
  grep -qF "EXCEPTION: $first_texture" "$dir/stdout" || fail "terminal: printed '$(cat "$dir/stdout")'"
}
check_waits_for_enter_at_a_terminal
finish
