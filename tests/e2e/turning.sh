#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Turns the wheel of the real game: holding Right must turn it, and the cannon on its rim, clockwise
# on the screen; holding Left counterclockwise. The game starts with the cannon pointing right.
# Usage: turning.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# Left out of the comparison: Brisko below the centre (he turns round with the wheel's direction,
# but does not turn with it) and the sled above the wheel (it stays where it is).
draw_mask "$work/mask.pgm" white "black rectangle -170 120 170 250" "black rectangle -90 -470 90 -300"

# cannon_level PICTURE ANGLE: how much a 24 px square 345 px from the centre at ANGLE (degrees,
# clockwise from right) differs from the background: much where the cannon's muzzle reaches beyond
# the wheel's teeth (they end at 310), nearly nothing where the sky shows.
cannon_level() {
  local x y
  read -r x y < <(awk -v a="$2" 'BEGIN { r = a * atan2(0, -1) / 180; printf "%d %d\n", 345 * cos(r), 345 * sin(r) }')
  region_difference "$1" "$background" "$(screen_box $((x - 12)) $((y - 12)) $((x + 12)) $((y + 12)))"
}

# darkest PICTURE: the darkest, channel by channel, of the three screenshots a still picture was made
# of; prints its name. Snowflakes are white, so one shows in it only where flakes covered a pixel in
# all three screenshots; in the median two will do, and now and then leave one by the cannon.
darkest() {
  local base=${1%.*}
  magick "$base.1.ppm" "$base.2.ppm" -compose darken -composite "$base.3.ppm" -compose darken -composite \
    "$base.darkest.ppm"
  echo "$base.darkest.ppm"
}

# check_turn NAME BEFORE AFTER CANNON SIGN: CANNON is the cannon's angle in BEFORE; SIGN is 1 for
# clockwise, -1 for counterclockwise. Sets cannon to the cannon's angle in AFTER.
check_turn() {
  local name=$1 sign=$5 angle fit second shown at_new at_old
  # The ring from radius 200 to 390: the master gear's rim and teeth, the bulbs and the cannon (the
  # small gears lie inside it).
  read -r angle fit second < <(turn_angle "$2" "$3" 0 0 200 390 "$work/mask.pgm")
  cannon=$(awk -v a="$4" -v b="$angle" 'BEGIN { print a + b }')
  shown=$(darkest "$3")
  at_new=$(cannon_level "$shown" "$cannon")
  at_old=$(cannon_level "$shown" "$4")
  echo "$name: turned by $angle degrees (difference $fit there, $second at best elsewhere);" \
    "at the cannon's new angle the picture differs from the background by $at_new, at its old one by $at_old"
  # The best angle must stand out: the spokes repeat every 60 degrees, the bulbs every 25 and the
  # teeth every 7.5, so only the whole ring tells the angle.
  if ! is_at_least "$second" "$(awk -v fit="$fit" 'BEGIN { print fit * 1.3 }')"; then
    fail "$name: cannot tell by how much the wheel turned (best at $angle degrees)"
    return
  fi
  is_at_least "$(awk -v a="$angle" -v s="$sign" 'BEGIN { print a * s }')" 10 ||
    fail "$name: the wheel turned by $angle degrees (clockwise on the screen is positive)"
  # The cannon itself must have left its old angle for the new one.
  is_at_least "$at_new" 0.15 || fail "$name: no cannon at its new angle"
  is_below "$at_old" 0.05 || fail "$name: something still stands at the cannon's old angle"
}

# turn KEY NAME: holds KEY for 0.4 s: about 13 degrees while held and about as much again while
# coasting (the speed falls to 2 % each second). Then waits for 2 s of game time, by the game's
# clock, after which the wheel is at rest (within a hundredth of a degree), and keeps a still
# picture of it in NAME.ppm.
turn() {
  hold_key "$1" 0.4
  let_game_time_pass 120 "$run/$2-waited.ppm" || fail "$2: the game clock did not reach 2 s after letting go"
  take_still_screenshot "$run/$2.ppm"
}

# play: one game, turned right and then left. Should the snowmen win before the last picture (on a
# very busy machine), it is gray, and this calls snowmen_won.
play() {
  start_game "$game"
  take_still_screenshot "$run/rest.ppm"
  turn Right right
  turn Left left
  quit_game
  if game_lost "$run/left.ppm"; then
    snowmen_won
  fi
}

play_games 2 "the wheel had turned both ways" play
check_turn "Right" "$run/rest.ppm" "$run/right.ppm" 0 1
check_turn "Left" "$run/right.ppm" "$run/left.ppm" "$cannon" -1
finish
