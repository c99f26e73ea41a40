#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Leaves the real game alone until the snowmen's sugar sticks have put out all of the wheel's bulbs,
# within 150 s: "Dream Over" must appear and the picture must turn gray, while the game keeps
# running (the picture still moves on, and flown with W and D the sled still leaves its trail of
# sparks, which keep their colours), and Escape must still end it with exit code 0, printing nothing.
# Usage: losing.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# The mean saturation of the whole screen: about 0.5 in colour (the night sky is deep blue, the
# wheel gold and green), 0 in grayscale; the snow stays white either way.
colourful=0.3
gray=0.03
# How long the wheel may hold out: three waves of snowmen usually put it out within a minute.
longest=150

start_game "$game"
started=$(seconds_played)
cp "$work/first-frame.ppm" "$work/start.ppm"
saturation=$(mean_saturation "$work/start.ppm")
echo "at the start the mean saturation is $saturation"
is_at_least "$saturation" "$colourful" || fail "the game does not start in colour (mean saturation $saturation)"

# gray_now: whether a fresh screenshot (in $work/now.ppm) is gray. One every two seconds of play: few
# X connections, so as not to disturb the game's own.
gray_now() {
  play_for 2
  take_screenshot "$work/now.ppm"
  saturation=$(mean_saturation "$work/now.ppm")
  is_below "$saturation" "$gray"
}
if ! poll_until "$longest" gray_now; then
  fail "still in colour after $longest s (mean saturation $saturation)"
  mv "$work/now.ppm" "$work/last.ppm"
  quit_game
  finish
fi
mv "$work/now.ppm" "$work/gray.ppm"
echo "gray after about $(($(seconds_played) - started)) s of play (mean saturation $saturation)"

# "Dream Over" in huge white letters across the middle of the screen: its "re" lies between the wheel
# and the snowmen on the left. Pure white there is text: snowflakes are at most 80 % opaque.
count_white_text() {
  colour_mask "$1" "$(screen_box -600 -150 -350 50)" 240,240,240 255,255,255 "$1.white.pgm"
  white_count "$1.white.pgm"
}
text_before=$(count_white_text "$work/start.ppm")
text_after=$(count_white_text "$work/gray.ppm")
echo "pure white pixels where \"Dream Over\" stands: $text_before at the start, $text_after now"
[[ $text_after -ge 4000 && $text_before -lt 1000 ]] || fail "no \"Dream Over\" across the middle of the screen"
keep_picture dream-over "$work/gray.ppm"

# The game goes on in gray: soon the snow has moved on, and it is still gray. The clock of the wave
# bar stands still now, and the screen may lag behind the game: pictures are taken until one has
# moved on, or 20 s have passed.
moved_on() {
  play_for 0.5
  take_screenshot "$work/gray-later.ppm"
  difference=$(region_difference "$work/gray.ppm" "$work/gray-later.ppm" 100%x100%+0+0)
  is_at_least "$difference" 0.005
}
poll_until 20 moved_on || true
saturation=$(mean_saturation "$work/gray-later.ppm")
is_below "$saturation" "$gray" || fail "the picture turned back to colour (mean saturation $saturation)"
echo "the gray picture and a later one differ by $difference"
is_at_least "$difference" 0.005 || fail "the picture stands still after Dream Over (difference $difference)"

# The sled's trail keeps its colours: flown from its start, the sled leaves yellow and orange sparks
# behind it in the gray picture. W and D are held together until a picture shows them, for at most
# 20 s: the sled flies round and round in a small circle beside its start, leaving sparks all the
# while (flown straight, it would soon press against the top border, nearly still).
# trail_seen: whether a fresh screenshot (in $work/flying.ppm) shows the sparks.
trail_seen() {
  take_screenshot "$work/flying.ppm"
  sparks=$(trail_sparks "$work/flying.ppm")
  [[ $sparks -ge 120 ]]
}
require_game_running
sparks_before=$(trail_sparks "$work/gray-later.ppm")
press_keys W D
poll_until 20 trail_seen || true
release_keys D W
echo "trail sparks in colour: $sparks_before before flying, $sparks while flying"
[[ $sparks_before -lt 30 ]] || fail "orange or yellow pixels above the wheel in the gray picture"
[[ $sparks -ge 120 ]] || fail "no trail of coloured sparks behind the sled in the gray picture"

quit_game
finish
