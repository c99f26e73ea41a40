#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# One short game of the real program, looked at in screenshots: each of the player's keys must
# reach the game. Up fires the cannon, Right and Left turn the wheel, A and D turn Santa's sled, S
# builds ice under it and W flies it off its start, and Escape ends the game with exit code 0,
# printing nothing (and, in a sanitizer build, with no sanitizer report). What each key does, and
# which way, the game's own tests check frame by frame; here the shipped program shows that it
# hears them. The game plays only while the script lets it (its clock is held): the same verdict on
# an idle machine or a busy one.
# Usage: play.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# changed WHAT BEFORE AFTER X1 Y1 X2 Y2: the box (design px) must differ between the two pictures of
# $work by an RMS of 0.05 or more: what the key did shows there.
changed() {
  local difference
  difference=$(region_difference "$work/$2.ppm" "$work/$3.ppm" "$(screen_box "$4" "$5" "$6" "$7")")
  echo "$1: the pictures '$2' and '$3' differ there by $difference"
  is_at_least "$difference" 0.05 || fail "$1: nothing changed"
}

# sled_turned KEY BEFORE AFTER: the sled's deep red paint around its start must lie elsewhere in the
# two pictures of $work: 150 pixels or more of it (of some 750) red in one and not in the other.
sled_turned() {
  local box moved
  box=$(screen_box -80 -480 80 -320)
  sled_red_mask "$work/$2.ppm" "$box" "$work/$2.turn.pgm"
  sled_red_mask "$work/$3.ppm" "$box" "$work/$3.turn.pgm"
  magick "$work/$2.turn.pgm" "$work/$3.turn.pgm" -compose difference -composite "$work/$3.moved.pgm"
  moved=$(white_count "$work/$3.moved.pgm")
  echo "$1: $moved pixels of the sled's red paint moved from picture '$2' to '$3'"
  [[ $moved -ge 150 ]] || fail "$1: the sled did not turn"
}

# iron PICTURE: the number of very dark pixels (no channel above 56; the sky there is at least 67
# blue) on the unturned cannon's line, from beyond its muzzle to short of the snowmen: none at rest,
# 100 to 400 for each cannon ball (a snowflake may lie over one).
iron() {
  colour_mask "$work/$1.ppm" "$(screen_box 380 -15 635 15)" 0,0,0 56,56,56 "$work/$1.iron.pgm"
  white_count "$work/$1.iron.pgm"
}

# sled_red PICTURE: the number of pixels of the sled's deep red paint around its start: about 750
# while it stands there, none once it has gone.
sled_red() {
  sled_red_mask "$work/$1.ppm" "$(screen_box -40 -460 40 -340)" "$work/$1.sled.pgm"
  white_count "$work/$1.sled.pgm"
}

# new_ice PICTURE: the number of ice-blue pixels (blue at least 150, green at least 110, red at most
# 210) around the sled's start that were not so at rest, in patches too big for snowflakes (whose
# thin arms over the night sky are ice-blue too): thousands for a tile of the shield, even with the
# sled standing on it.
new_ice() {
  local box
  box=$(screen_box -150 -470 150 -300)
  colour_mask "$work/$1.ppm" "$box" 0,110,150 210,255,255 "$work/$1.ice.pgm"
  colour_mask "$work/rest.ppm" "$box" 0,110,150 210,255,255 "$work/rest.ice.pgm"
  magick "$work/$1.ice.pgm" \( "$work/rest.ice.pgm" -negate \) -compose multiply -composite \
    -morphology Erode Disk:4 "$work/$1.new-ice.pgm"
  white_count "$work/$1.new-ice.pgm"
}

# picture_after_keys STEPS NAME [SINCE]: keeps in NAME.ppm a picture of the first frame shown from
# STEPS steps after the keys last went down on: the screen may lag far behind the game on a busy
# machine. Where the game logs no steps (the Windows game under Wine, which plays in real time) the
# picture is one STEPS steps on by the screen's clock, less the SINCE of the picture before.
picture_after_keys() {
  if [[ -n ${keys_pressed_at_step:-} ]]; then
    picture_from_step $((keys_pressed_at_step + $1)) "$work/$2.ppm"
  else
    let_game_time_pass $(($1 - ${3:-0})) "$work/$2.ppm" || fail "the game clock stood still after the keys"
  fi
}

# look_after KEY STEPS NAME: holds KEY down while the game takes STEPS steps, and keeps in NAME.ppm a
# picture of the first frame shown from the last of them.
look_after() {
  hold_key_for_steps "$1" "$2"
  picture_after_keys "$2" "$3"
}

# press KEY STEPS NAME: holds KEY for that many of the game's steps, lets the game play on for 1.5 s,
# by its steps, and keeps a still picture (snowflakes left out) in NAME.ppm.
press() {
  hold_key_for_steps "$1" "$2"
  let_game_time_pass 90 "$work/$3-waited.ppm" || fail "$1: the game clock stood still after the key"
  take_still_screenshot "$work/$3.ppm"
}

start_game "$game"
take_still_screenshot "$work/rest.ppm"
rest_iron=$(iron rest)
rest_red=$(sled_red rest)

# Up, held for 40 steps: the cannon fires at once and 25 steps on, and both balls are on the line
# past the muzzle in the frame of the last step.
look_after Up 40 fired

fired_iron=$(iron fired)
echo "Up: $rest_iron very dark pixels on the cannon's line at rest, $fired_iron after firing"
[[ $rest_iron -lt 30 && $fired_iron -ge 60 ]] || fail "Up: no cannon ball on the cannon's line"

press Right 24 right
changed Right rest right -390 -390 390 390
press Left 48 left
changed Left right left -390 -390 390 390

press A 9 a
sled_turned A left a
press D 18 d
sled_turned D a d
red_turned=$(sled_red d)

# S builds a tile under the sled, and builds it again a second later while held: a sugar stick may
# have broken the first. The tile is looked for six steps after each of three builds, S held.
press_keys S
ice=0 since=0
for after in 6 66 126; do
  picture_after_keys "$after" built "$since"
  ice=$(new_ice built)
  ((ice < 400)) || break
  since=$after
done
release_keys S
# The trail's sparks glow for a second or two: they are looked for a few steps on.
hold_key_for_steps W 36
let_game_time_pass 6 "$work/flying.ppm" || fail "W: the game clock stood still after the key"
sparks=$(trail_sparks "$work/flying.ppm")
let_game_time_pass 90 "$work/flown-waited.ppm" || fail "W: the game clock stood still after the key"
take_still_screenshot "$work/flown.ppm"
red_flown=$(sled_red flown)
echo "the sled's red at its start: $rest_red at rest, $red_turned turned, $red_flown after W;" \
  "$ice new ice-blue pixels there $after steps after S; $sparks trail sparks"
[[ $rest_red -ge 400 && $red_turned -ge 300 ]] || fail "A, D: the sled is not at its start"
[[ $red_flown -le 150 ]] || fail "W: the sled has not left its start"
[[ $ice -ge 400 ]] || fail "S: no tile of ice where the sled stood"
[[ $sparks -ge 60 ]] || fail "W: no trail of sparks behind the flying sled"
# The README's picture of the first wave.
keep_picture screenshot "$work/rest.ppm"

quit_game
reports=$(sanitizer_reports)
[[ -z $reports ]] || fail "the sanitizers reported memory errors, leaks or undefined behaviour:"$'\n'"$reports"
finish
