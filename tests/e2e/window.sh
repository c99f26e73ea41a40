#!/usr/bin/env bash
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

# The share (0-1) of the pixels in a design rectangle that have the colour of the wave's progress
# bar: strongly red or strongly green. The sky around the bar is nearly black.
bar_share() {
  local picture=$1; shift
  box_pixels "$picture" "$(screen_box "$@")" | awk '{
    r = $3; g = $4; b = $5
    high = r > g ? r : g; low = r > g ? g : r
    if (high >= 100 && high - low >= 80 && b <= high - 60) bar++
    all++
  } END { printf "%.2f\n", bar / all }'
}

# check_bar PICTURE NAME X0 Y0 X1 Y1 WANTED: WANTED is "bar" (at least 70 % bar-coloured) or "sky"
# (at most 10 %). Adds what is wrong to problems.
check_bar() {
  local picture=$1 name=$2 wanted=$7 share
  share=$(bar_share "$picture" "$3" "$4" "$5" "$6")
  if [[ $wanted == bar ]]; then
    is_at_least "$share" 0.7 || problems+=("$name: the progress bar is missing $3,$4..$5,$6 (design px): only $share of it has the bar's colour")
  else
    is_below "$share" 0.1 || problems+=("$name: the progress bar reaches beyond its place, to $3,$4..$5,$6 (design px): $share of it has the bar's colour")
  fi
}

# display_right NAME: whether a fresh still picture shows the whole design area, scaled to the
# screen; sets problems to what it found wrong. The HUD's bar runs from x = -900 to 900 at y = -520 to
# -508 (design px), so it must be there just inside both ends and not just beyond them, nor above or
# below it. A view that cropped the centre, or scaled or shifted it, would fail.
display_right() {
  local name=$1 picture=$work/$1.ppm
  problems=()
  take_still_screenshot "$picture"
  check_bar "$picture" "$name" -898 -517 -886 -511 bar
  check_bar "$picture" "$name" 886 -517 898 -511 bar
  check_bar "$picture" "$name" -8 -517 8 -511 bar
  check_bar "$picture" "$name" -935 -517 -908 -511 sky
  check_bar "$picture" "$name" 908 -517 935 -511 sky
  check_bar "$picture" "$name" -8 -538 8 -528 sky
  check_bar "$picture" "$name" -8 -502 8 -492 sky

  # Low at both sides of the wheel the world draws little (snow, now and then a sugar stick): there
  # the background must show, scaled to the screen. A 20 px shift differs by about 0.15 there, the
  # centre of the background unscaled on a 1280 x 720 screen by about 0.4.
  local box difference
  for box in "-620 280 -340 530" "340 280 620 530"; do
    # shellcheck disable=SC2086  # the box is four numbers
    difference=$(region_difference "$picture" "$work/background.ppm" "$(screen_box $box)")
    is_below "$difference" 0.06 || problems+=("$name: the background at $box (design px) differs from the one scaled to the screen by $difference")
  done
  ((${#problems[@]} == 0))
}

# check_display NAME: a snowman walking by at the top (its orange carrot is bar-coloured) or a sugar
# stick can cover a place for a while, so still pictures are taken until one shows the display right,
# for at most 30 s. A wrong view shows wrong in every one: then the last one's problems fail.
check_display() {
  local problem
  if ! poll_until 30 display_right "$1"; then
    for problem in "${problems[@]}"; do
      fail "$problem"
    done
  fi
}

# check_quit NAME QUIT_COMMAND
check_quit() {
  local name=$1 quit=$2
  (cd "$work" && exec "$game" < /dev/null > "$work/$name.stdout" 2> "$work/$name.stderr") &
  local pid=$!
  if ! wait_for_window > /dev/null; then
    fail "$name: no window titled Vintrel appeared"
    kill "$pid"
    return
  fi
  wait_for_first_frame
  check_display "$name"

  eval "$quit"
  wait_for_exit "$pid"
  if [[ $exit_code == running ]]; then
    fail "$name: still running after '$quit'"
    kill "$pid"
    return
  fi
  [[ $exit_code -eq 0 ]] || fail "$name: exit code $exit_code"
  [[ ! -s "$work/$name.stdout" ]] || fail "$name: printed '$(cat "$work/$name.stdout")'"
}

check_quit escape 'xdotool key Escape'
check_quit close-request "\"$send_close_request\" Vintrel"
finish
