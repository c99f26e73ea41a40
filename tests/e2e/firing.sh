#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Fires the cannon of the real game: with the wheel at rest at its start (the cannon pointing right),
# holding Up must put dark iron cannon balls on the cannon's line right of the wheel, about 83 px
# apart (one every 25 steps, flying outwards at 200 px/s, makes that); after Up is let go they fly on
# outwards. Escape must then end the game with exit code 0, printing nothing.
# Usage: firing.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# Where balls are looked for (design px): along the cannon's line from just beyond its muzzle
# (365.5 px from the centre) to short of the nearest snowmen, whose hats are black too (their bodies
# start 640 px from the centre).
line_left=380
line_right=635

# balls PICTURE: prints the x (design px) of the centre of every cannon ball on the line, left to
# right. A ball is a run of 12 to 40 columns of very dark pixels (no channel above 56: the sky there
# is at least 67 blue), at least 8 of them in its darkest column; snowflakes are white, and a sugar
# stick has only a thin dark outline.
balls() {
  colour_mask "$1" "$(screen_box "$line_left" -15 "$line_right" 15)" 0,0,0 56,56,56 "$1.dark.pgm"
  column_counts "$1.dark.pgm" | awk -v left="$line_left" '
    function close_run() {
      if (start != "" && end - start + 1 >= 12 && end - start + 1 <= 40 && peak >= 8)
        printf "%d\n", left + (start + end) / 2
      start = ""
    }
    # Runs may have gaps of up to 5 columns where a snowflake lies over a ball.
    $2 >= 2 { if (start != "" && $1 - end > 6) close_run(); if (start == "") { start = $1; peak = 0 } end = $1; if ($2 > peak) peak = $2 }
    END { close_run() }'
}

# line_clear: whether a fresh screenshot shows no cannon ball on the line (those of an earlier volley
# have flown off it).
line_clear() {
  take_screenshot "$work/clear.ppm"
  [[ -z $(balls "$work/clear.ppm") ]]
}

# volley: fires for 1 s: balls at 0, 25 and 50 steps (at least two of them on the line, even when
# the game looks at the keys only now and then), the next one 0.25 s off. The pictures are taken
# after letting go, so that no ball is fired meanwhile: "fired" at once, then a burst looked at only
# afterwards, as time spent looking would let the balls fly off the line. Sets fired to the balls
# just after firing, and later to those in the first picture of the burst at least 40 steps of game
# time on (133 px of flight: a ball hidden by snow in "fired", or fired as Up was let go, then lies
# 50 px beyond the innermost ball there), and later_steps to how many steps on it is. The screen may
# lag, but the game's clock tells. Succeeds when that can be seen: two balls or more at first, and
# some still on the line later.
volley() {
  poll_until 10 line_clear || true
  hold_key Up 1
  take_screenshot "$work/fired.ppm"
  local shot
  for shot in 1 2 3 4 5 6 7 8; do
    play_for 0.15
    take_screenshot "$work/later-$shot.ppm"
  done
  fired=$(balls "$work/fired.ppm" | xargs)
  local fired_clock steps
  fired_clock=$(game_clock "$work/fired.ppm")
  later=
  later_steps=
  for shot in 1 2 3 4 5 6 7 8; do
    steps=$(($(game_clock "$work/later-$shot.ppm") - fired_clock))
    if ((steps >= 40)); then
      later=$(balls "$work/later-$shot.ppm" | xargs)
      later_steps=$steps
      break
    fi
  done
  echo "cannon balls at x = ${fired:-none} just after firing (design px);" \
    "${later_steps:-under 40} steps later: ${later:-none}"
  [[ $(wc -w <<< "$fired") -ge 2 && -n $later ]]
}

# How far the innermost ball lies farther out in the later picture.
innermost_moved() {
  echo $((${later%% *} - ${fired%% *}))
}

start_game "$game"
take_screenshot "$work/before.ppm"
before=$(balls "$work/before.ppm" | xargs)
[[ -z $before ]] || fail "before firing, something dark already lies on the cannon's line at x = $before"

# On a busy machine a picture may come too late to show the balls on the line: then another volley.
poll_until 30 volley || true
require_game_running
quit_game

read -r -a fired_balls <<< "$fired"
if [[ ${#fired_balls[@]} -lt 2 ]]; then
  fail "after holding Up for 1 s, ${#fired_balls[@]} cannon ball(s) on the cannon's line instead of at least 2"
else
  # A ball hidden under snowflakes, or spent on a sugar stick crossing the line, leaves a gap of two
  # spacings: every gap must be a whole number of spacings of about 83 px.
  for ((i = 1; i < ${#fired_balls[@]}; i++)); do
    gap=$((fired_balls[i] - fired_balls[i - 1]))
    spacings=$(((gap + 41) / 83))
    off=$((gap - 83 * spacings))
    [[ $spacings -ge 1 && ${off#-} -le $((15 * spacings)) ]] ||
      fail "cannon balls $gap px apart instead of a multiple of about 83 (200 px/s for 25 steps)"
  done
fi
if [[ -z $later_steps ]]; then
  fail "the game's clock did not move on by 40 steps within a burst of pictures after firing"
elif [[ -z $later ]]; then
  fail "$later_steps steps after firing no cannon ball is left on the cannon's line"
elif [[ -n $fired ]]; then
  moved=$(innermost_moved)
  [[ $moved -ge 40 ]] || fail "the innermost cannon ball moved by $moved px instead of outwards"
fi
finish
