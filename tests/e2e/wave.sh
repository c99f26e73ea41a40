#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Watches the first wave of the real game: a few seconds after the start, snowmen (big and white)
# stand near the left and right edges, none in the middle, and red-and-white sugar sticks fly
# between them and the wheel.
# Usage: wave.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# Where sugar sticks are looked for: short of the snowmen (their bodies, scarves and mittens keep
# 640 px or more from the centre line), outside the wheel's teeth (they end 310 px from the centre)
# and its cannon, clear of the sled above the wheel and of the HUD.
draw_mask "$work/between.pgm" black "white rectangle -610 -495 610 540" "black circle 318" \
  "black rectangle 270 -25 385 25" "black rectangle -90 -470 90 -330"

# snowmen PICTURE: prints "LEFT MIDDLE RIGHT": how much of the bands beyond 620 px left and right
# of the centre line, and of the middle within 560 px of it, is covered by big white blobs, in
# pixels of a quarter-size picture. White: every channel at least 215, and at least 40 off the
# background. Snowflakes are small and at most 80 % opaque, the HUD's letters thin: shrinking the
# white by 2 px of the quarter-size picture on every side leaves none of them, but 200 to 1000 of
# a snowman (the least when it stands low, before the snowy hills).
snowmen() {
  colour_mask "$1" 100%x100%+0+0 215,215,215 255,255,255 "$1.white.pgm"
  changed_mask "$1" "$background" 100%x100%+0+0 40 "$1.changed.pgm"
  magick "$1.white.pgm" "$1.changed.pgm" -compose multiply -composite -scale 25% -threshold 50% \
    -morphology Erode Disk:2 "$1.blobs.pgm"
  local band
  for band in "-960 -540 -620 540" "-560 -540 560 540" "620 -540 960 540"; do
    # shellcheck disable=SC2086  # the band is four numbers
    magick "$1.blobs.pgm" -crop "$(use_screen 480x270; screen_box $band)" +repage -format '%[fx:int(mean*w*h+0.5)] ' info:
  done
  echo
}

# sticks PICTURE: prints "RED WHITE": the number of strongly red pixels (red at least 150, green at
# most 110, blue at most 120) off the background between the snowmen and the wheel, and of the
# white ones (every channel at least 200) within 6 px of them: a stick's stripes.
sticks() {
  colour_mask "$1" 100%x100%+0+0 150,0,0 255,110,120 "$1.red.pgm"
  changed_mask "$1" "$background" 100%x100%+0+0 40 "$1.changed.pgm"
  magick "$1.red.pgm" "$1.changed.pgm" "$work/between.pgm" -evaluate-sequence min "$1.stick-red.pgm"
  colour_mask "$1" 100%x100%+0+0 200,200,200 255,255,255 "$1.white.pgm"
  magick "$1.stick-red.pgm" -morphology Dilate Disk:6 "$1.near.pgm"
  magick "$1.white.pgm" "$1.changed.pgm" "$1.near.pgm" -evaluate-sequence min "$1.stick-white.pgm"
  echo "$(white_count "$1.stick-red.pgm") $(white_count "$1.stick-white.pgm")"
}

# look RUN SHOT: tells what picture SHOT of a game shows; sets sticks_seen to 1 if a sugar stick
# flies in it.
look() {
  local picture=$work/$1/$2.ppm left middle right red white
  read -r left middle right < <(snowmen "$picture")
  read -r red white < <(sticks "$picture")
  echo "$1, picture $2 at step $(game_clock "$picture"): snowmen $left left, $middle in the middle, $right right;" \
    "sugar sticks: $red red and $white white pixels"
  [[ $left -ge 60 || $right -ge 60 ]] || fail "$1, picture $2: no snowmen near the edges"
  [[ $middle -le 30 ]] || fail "$1, picture $2: a snowman in the middle of the screen"
  [[ $left -ge 60 ]] && left_seen=1
  [[ $right -ge 60 ]] && right_seen=1
  [[ $red -ge 50 && $white -ge 25 ]] && sticks_seen=1
  return 0
}

# take SHOT: takes picture SHOT once the game's clock has reached its time: 3 s after the start, and
# 1.2 s after the one before it (the screen may lag behind the game, but the clock tells).
take() {
  wait_for_game_time $((180 + 72 * ($1 - 1))) "$run/$1.ppm" || fail "$(basename "$run"): the game clock stands still"
}

# watch RUN: one game, three pictures 3 to 6 s after its start, and more until one shows a sugar
# stick in flight, up to 15 s. Sets sides to "left", "right" or "left right": where snowmen showed.
watch() {
  make_run_folder "$1"
  start_game "$game"
  count_game_time_from
  local shot
  for shot in 1 2 3; do
    take "$shot"
  done
  left_seen=0 right_seen=0 sticks_seen=0
  for shot in 1 2 3; do
    look "$1" "$shot"
  done
  while ((sticks_seen == 0 && game_time <= 900)); do
    shot=$((shot + 1))
    take "$shot"
    look "$1" "$shot"
  done
  keep_picture screenshot "$run/$shot.ppm"
  quit_game

  [[ $sticks_seen -eq 1 ]] || fail "$1: no sugar stick in flight between the snowmen and the wheel"
  sides=
  [[ $left_seen -eq 1 ]] && sides+="left "
  [[ $right_seen -eq 1 ]] && sides+="right"
  echo "$1: snowmen on the ${sides% } side"
}

# Each of the first wave's three snowmen comes in on a side of its own choosing, so one start in
# four has them all on one side: the game is started again until snowmen show on both sides, at
# most six times (all on one side six times running happens once in 4096 if the sides are fair).
for start in 1 2 3 4 5 6; do
  watch "start-$start"
  [[ $sides == "left right" || $failures -gt 0 ]] && break
done
[[ $sides == "left right" || $failures -gt 0 ]] || fail "snowmen never came on both sides in six starts"
finish
