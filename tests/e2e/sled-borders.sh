#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Presses Santa's sled against the borders of the real game for a long while. It starts at (0, -400)
# pointing up: W held for 12 s flies it into the top border (520 px above the centre) and presses it
# there; then W and D held together for 13 s fly it round in small circles beside it, now and then
# bouncing off it. All the while the game must run on; the sled must still be on the screen after
# the first 12 s and at the end; and Escape must end the game cleanly: exit code 0, nothing printed,
# and no sanitizer report, on standard error or in the report file a log_path in ASAN_OPTIONS or
# UBSAN_OPTIONS names (the test is also run against a build with AddressSanitizer and
# UndefinedBehaviorSanitizer).
# Usage: sled-borders.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# Where the sled is looked for: the design area but for the wheel with its cannon (within 380 px of
# the centre), the snowmen (their red scarves keep 640 px or more from the centre line) and the
# HUD's bar (red too, and drawn over the sled).
draw_mask "$work/where.pgm" black "white rectangle -630 -540 630 540" "black circle 380" \
  "black rectangle -960 -522 960 -506"

# sled_paint PICTURE: the number of pixels of the sled's deep red paint where the sled is looked for,
# in strokes at least 3 px wide: about 200 with the sled against the top border (the bar and the
# screen's edge hide the rest), 300 in full view, 0 once it has gone. A sugar stick's red stripes are
# thinner: about 3 of its pixels count. The health power-up's red heart is far thicker: red left after
# shrinking it by 4 px is left out, with 20 px or more around it.
sled_paint() {
  sled_red_mask "$1" 100%x100%+0+0 "$1.red.pgm"
  magick "$1.red.pgm" "$work/where.pgm" -compose multiply -composite "$1.red-where.pgm"
  magick "$1.red-where.pgm" -morphology Erode Disk:4 -scale 5% -threshold 0 -morphology Dilate Square:1 \
    -scale "${screen_width}x${screen_height}!" -threshold 0 -negate "$1.not-heart.pgm"
  magick "$1.red-where.pgm" "$1.not-heart.pgm" -compose multiply -composite -morphology Erode Disk:1 "$1.paint.pgm"
  white_count "$1.paint.pgm"
}

# sled_seen NAME: whether a fresh screenshot (in NAME.ppm) shows the sled, or the game lost (the
# picture gray: the sled's red is gone with the rest). Sets paint to the sled's red pixels in it.
sled_seen() {
  take_screenshot "$run/$1.ppm"
  paint=$(sled_paint "$run/$1.ppm")
  [[ $paint -ge 100 ]] || game_lost "$run/$1.ppm"
}

# look_for_sled NAME WHERE: looks for the sled for up to 20 s, as a sugar stick or snow may hide some
# of it for a while; fails if it is not to be seen. Returns 1 if the game was lost meanwhile.
look_for_sled() {
  poll_until 20 sled_seen "$1" || true
  if game_lost "$run/$1.ppm"; then
    return 1
  fi
  echo "$2: $paint pixels of the sled's red paint"
  [[ $paint -ge 100 ]] || fail "$2: the sled is gone (only $paint pixels of its red paint)"
}

# hold_for STEPS: lets STEPS of game time pass, by the game's clock (the screen may lag behind the
# game), the keys held meanwhile; the game must keep running (checked at every picture).
hold_for() {
  let_game_time_pass "$1" "$run/clock.ppm" || fail "the game clock stood still before $1 steps had passed"
}

# press: one game from its start. The snowmen's sugar sticks put out the wheel's lights in 25 to 30 s
# if nothing stops them, so the wheel turns and fires all the while, spraying cannon balls all round,
# which break sticks and wound snowmen. Should the snowmen still win before the end, the picture turns
# gray, and this calls snowmen_won.
press() {
  start_game "$game"
  press_keys Left Up W
  hold_for 720
  look_for_sled pressed "pressed against the top border for 12 s" || { end_lost_game; return; }
  press_keys D
  hold_for 780
  look_for_sled circled "after 13 s more of circling beside it" || { end_lost_game; return; }
  release_held_keys
  quit_cleanly
}

# end_lost_game: ends a game the snowmen have won.
end_lost_game() {
  release_held_keys
  quit_cleanly
  snowmen_won
}

# quit_cleanly: Escape must end the game with exit code 0, nothing printed, and no sanitizer report
# (of a sanitizer build), whether on standard error or in a report file.
quit_cleanly() {
  quit_game
  local reports
  reports=$(sanitizer_reports)
  [[ -z $reports ]] || fail "the sanitizers reported memory errors, leaks or undefined behaviour:"$'\n'"$reports"
}

play_games 3 "the end" press
finish
