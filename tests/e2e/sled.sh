#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Flies Santa's sled in the real game. It must start above the wheel, 400 px from the centre (in the
# shield's rings, 300 to 450 px out); A must turn it counterclockwise and D clockwise; turned round to
# point down at the wheel, W must fly it away from its start, leaving a trail of yellow and orange
# sparks, and S, pressed on the way, must build a tile of ice in the rings. Escape must end each game
# with exit code 0, printing nothing.
# Usage: sled.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"
draw_mask "$work/rings.pgm" black "white circle 450" "black circle 300"

# heading PICTURE: by how many degrees (clockwise, -180 to 180) the sled at its start has turned
# since the picture at rest; its picture is 100 x 60 px and turns about its middle. Kept beside the
# picture, as working it out takes a second or more on a busy machine.
heading() {
  if [[ ! -s $1.heading ]]; then
    local angle fit second
    read -r angle fit second < <(turn_columns=360 turn_rows=12 turn_angle "$run/rest.ppm" "$1" 0 -400 8 60)
    if is_at_least "$second" "$(awk -v fit="$fit" 'BEGIN { print fit * 1.2 }')"; then
      echo "$angle" > "$1.heading"
    else
      echo "unknown (best at $angle degrees, difference $fit, next $second)" > "$1.heading"
    fi
  fi
  cat "$1.heading"
}

# turned FROM TO: by how many degrees (clockwise, -180 to 180) the sled turned from picture FROM to
# picture TO, both in $run; or "unknown" and why.
turned() {
  local from to
  from=$(heading "$run/$1.ppm")
  to=$(heading "$run/$2.ppm")
  if [[ $from == unknown* || $to == unknown* ]]; then
    echo "unknown: $from; $to"
  else
    awk -v from="$from" -v to="$to" 'BEGIN { d = to - from; while (d > 180) d -= 360; while (d <= -180) d += 360; print d }'
  fi
}

# check_turn FROM TO KEY SIGN: the sled must have turned from picture FROM to picture TO, while KEY
# was held, the way SIGN says (1 clockwise, -1 counterclockwise), by 8 to 179 degrees.
check_turn() {
  local change
  change=$(turned "$1" "$2")
  if [[ $change == unknown* ]]; then
    fail "cannot tell which way the sled points: ${change#unknown: }"
    return
  fi
  # After a long stall the game may count even a short press as held for half a second or more (see
  # press): a turn past 180 degrees, which looks like one the other way. Such a turn is taken the
  # long way round; a key that turned the wrong way would show some 45 degrees the wrong way.
  if is_at_least "$(awk -v c="$change" -v s="$4" 'BEGIN { print -c * s }')" 120; then
    echo "$3 turned the sled by $change degrees, or by $(awk -v c="$change" -v s="$4" 'BEGIN { print c + 360 * s }') the long way round after a stall"
    change=$(awk -v c="$change" -v s="$4" 'BEGIN { print c + 360 * s }')
  fi
  echo "$3 turned the sled by $change degrees (clockwise positive), to $(heading "$run/$2.ppm") since the start"
  is_at_least "$(awk -v c="$change" -v s="$4" 'BEGIN { print c * s }')" 8 ||
    fail "$3 turned the sled by $change degrees (clockwise positive)"
}

# sled_at_start PICTURE: the number of pixels of the sled's deep red paint around its start: about 750
# while it stands there, 0 once it has gone (now and then a red-and-white sugar stick flies by).
sled_at_start() {
  sled_red_mask "$1" "$(screen_box -40 -460 40 -340)" "$1.sled.pgm"
  white_count "$1.sled.pgm"
}

# new_ice PICTURE: the number of ice-blue pixels (blue at least 150, green at least 110, red at most
# 210) in the shield's rings (radius 300 to 450) that were not so at rest, in patches too big for
# snowflakes: about 5000 for a tile, 2000 when the sled stands on it.
new_ice() {
  colour_mask "$1" 100%x100%+0+0 0,110,150 210,255,255 "$1.ice.pgm"
  [[ -s $run/rest.ice.pgm ]] || colour_mask "$run/rest.ppm" 100%x100%+0+0 0,110,150 210,255,255 "$run/rest.ice.pgm"
  magick "$1.ice.pgm" \( "$run/rest.ice.pgm" -negate \) "$work/rings.pgm" -evaluate-sequence min \
    -morphology Erode Disk:4 "$1.new-ice.pgm"
  white_count "$1.new-ice.pgm"
}

# settle NAME: waits for 1.5 s of game time, by the game's clock (the screen may lag behind the
# game), and keeps a still picture of the sled after them in NAME.ppm. The sled's turning rate falls
# to 96 % each step, so by then it has stopped turning, within a degree or two.
settle() {
  rm -f "$run/$1.ppm.heading"
  let_game_time_pass 90 "$run/$1-waited.ppm" || fail "the game clock stood still before the picture '$1'"
  take_still_screenshot "$run/$1.ppm"
}

# press KEY NAME: holds KEY for 0.15 s of play, for about 45 degrees of turn, coasting included (5 a
# step held), and keeps a still picture of the sled settled in NAME.ppm. A step after a long stall
# counts the key held for all of it, so presses are short: half a second makes 180 degrees, which
# could not be told from a turn the other way.
press() {
  hold_key "$1" 0.15
  settle "$2"
}

# aim: turns the sled round from its start to point down at the wheel, 20 degrees aslant, within 15
# (all within 48 either side of straight down bring it onto the wheel from its start), keeping the
# last picture in round.ppm. Aslant, it slides off the rim aside; straight down, it could come to rest
# on top of the wheel, just below its start. Each turn is by the angle still wanted (at 330 degrees a
# second held) but measured again after, as a press counts for more or less on a busy machine; at
# most five.
aim() {
  cp "$run/rest.ppm" "$run/round.ppm"
  echo 0 > "$run/round.ppm.heading"
  local pointing remaining
  for _ in 1 2 3 4 5; do
    pointing=$(heading "$run/round.ppm")
    [[ $pointing != unknown* ]] || return 0
    remaining=$(awk -v t="$pointing" 'BEGIN { d = 160 - t; while (d > 180) d -= 360; while (d <= -180) d += 360; print d }')
    if is_at_least "$remaining" 15; then
      hold_key D "$(awk -v r="$remaining" 'BEGIN { print r / 330 }')"
    elif is_below "$remaining" -15; then
      hold_key A "$(awk -v r="$remaining" 'BEGIN { print -r / 330 }')"
    else
      return 0
    fi
    settle round
  done
}

# The snowmen win after 25 s or so of play: so the turns and the flight are tried in two short
# games.

# turns: one game from its start: A must turn the sled counterclockwise, then D clockwise, twice.
# Calls snowmen_won if they won first.
turns() {
  start_game "$game"
  take_still_screenshot "$run/rest.ppm"
  press A a
  press D d1
  press D d2
  quit_game
  if game_lost "$run/d2.ppm"; then
    snowmen_won
    return
  fi
  check_turn rest a A -1
  check_turn a d1 D 1
  check_turn d1 d2 D 1
}

# counts_until LIMIT COUNT PICTURE...: prints what COUNT (a function printing a number) makes of each
# picture in turn, up to the first that makes LIMIT or more: looking at every one of a burst of
# pictures takes minutes on a busy machine.
counts_until() {
  local limit=$1 count=$2 picture value
  shift 2
  for picture in "$@"; do
    value=$("$count" "$picture")
    echo "$value"
    ((value < limit)) || return 0
  done
}

# fly: another game from its start: the sled is turned round, and flown down. Calls snowmen_won if
# they won first.
fly() {
  start_game "$game"
  take_still_screenshot "$run/rest.ppm"
  aim

  # Down onto the wheel, which it bounces off, with W held: on its way from 400 px to 300 px from the
  # centre and on the rim it stays in the rings, where S builds. S is held for a second of play. (Held
  # much longer, the sled would be gone: pushed onto the round wheel it slides off sideways.) The
  # keys go down and up while the game stands still, so the game holds them for those times; a
  # picture every quarter of a second of the flight, as the trail's sparks glow for a second or two.
  press_keys W
  play_for 0.35
  press_keys S
  local shot
  for shot in 1 2 3 4; do
    play_for 0.25
    take_screenshot "$run/flying-$shot.ppm"
  done
  release_keys S W
  let_game_time_pass 90 "$run/landed.ppm" || fail "the game clock stood still after the flight"
  require_game_running
  take_still_screenshot "$run/built.ppm"
  quit_game

  if game_lost "$run/built.ppm"; then
    snowmen_won
    return
  fi
  local round
  round=$(heading "$run/round.ppm")
  echo "turned round by $round degrees before flying down"

  local at_rest built
  at_rest=$(sled_at_start "$run/rest.ppm")
  built=$(sled_at_start "$run/built.ppm")
  echo "the sled's red around its start: $at_rest pixels at rest, $built after the flight"
  [[ $at_rest -ge 400 ]] || fail "no sled at its start (0, -400)"
  [[ $built -le 150 ]] || fail "the sled has not left its start"

  # The pictures in flight, in the order they were taken.
  local flying=() picture
  for ((picture = 1; picture <= shot; picture++)); do
    flying+=("$run/flying-$picture.ppm")
  done

  # A sugar stick's red hides sparks near it as well: the best of the pictures in flight counts.
  local sparks_rest sparks_turned sparks_flying
  sparks_rest=$(trail_sparks "$run/rest.ppm")
  sparks_turned=$(trail_sparks "$run/round.ppm")
  sparks_flying=$(counts_until 60 trail_sparks "${flying[@]}" | xargs)
  echo "trail sparks: $sparks_rest at rest, $sparks_turned turned on the spot, $sparks_flying in flight"
  [[ $sparks_rest -lt 30 && $sparks_turned -lt 30 ]] || fail "sparks around the sled before it moves"
  [[ ${sparks_flying##* } -ge 60 ]] || fail "no trail of sparks behind the flying sled"

  # The tile is looked for from the flight on: a sugar stick may break it soon after.
  local ice_turned ice_built
  ice_turned=$(new_ice "$run/round.ppm")
  ice_built=$(counts_until 800 new_ice "${flying[@]}" "$run/built.ppm" | xargs)
  echo "new ice-blue pixels in the shield's rings: $ice_turned before S, $ice_built after"
  [[ $ice_turned -lt 100 ]] || fail "ice in the shield's rings before S"
  [[ ${ice_built##* } -ge 800 ]] || fail "no tile of ice in the shield's rings after S"
}

play_games 3 "the sled had turned" turns
play_games 3 "the sled had built its tile" fly
finish
