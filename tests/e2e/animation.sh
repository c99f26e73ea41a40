#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Films seven seconds of the real game for the README as an animated WebP, 800 x 450 px at ten
# frames a second of the game's time: the wheel turning and firing all the while, Santa's sled flown
# round with W, A and D, and, as the first wave runs out, the "Next Wave ..." banner sweeping in. The
# animation must be a looping WebP of that size and length, under 3 MB, every frame of it in colour;
# it must move (each frame is one the game drew since the one before, its frames differ from the one
# before and its last from its first) and show the banner's white letters across the middle. Escape
# must then end the game with exit code 0, printing nothing. Should the snowmen win before the last
# frame, another game, once.
# Usage: animation.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# The animation's size, frame rate and length: small enough for the repository and a quick look,
# long enough for the sled's round and the banner.
width=800
height=450
rate=10
seconds=7
largest=$((3 * 1024 * 1024))
# The filming starts at this step of a wave, four and a half seconds before its end (a wave lasts
# 1800 steps), so that the next wave's banner comes late in it and the sled has flown round by then.
film_from=1530

# keep_watching: lets the game play the steps still wanted before the filming, two seconds at most,
# takes a fresh screenshot into $run/now.ppm and sets clock to the step of the wave it shows.
# Succeeds once the filming is due, or the snowmen have won (the picture is gray).
keep_watching() {
  play_steps "$((film_from - ${clock:-0}))"
  take_screenshot "$run/now.ppm"
  clock=$(game_clock "$run/now.ppm")
  ((clock >= film_from)) || game_lost "$run/now.ppm"
}

# The sled's keys while the frames are taken, each at a count of steps from the first frame on:
# from its start above the wheel, pointing up, a turn right, off to the right above the wheel, a
# loop, and a curve back up. The sled goes on turning for half a second after D is let go (its
# turning rate falls to 96 % a step): W waits for that, as the sled would otherwise set off nearly
# upwards and stick to the top border, 120 px above its start.
sled_keys=(12:keydown:D 36:keyup:D 66:keydown:W 114:keydown:D 192:keyup:D 216:keydown:A 276:keyup:W
  294:keyup:A)

# sled_keys_until STEPS: presses and lets go of the sled's keys due by STEPS steps from the first
# frame on, and not yet sent; sled_keys_sent counts those sent.
sled_keys_until() {
  local due action key
  while ((sled_keys_sent < ${#sled_keys[@]})); do
    IFS=: read -r due action key <<< "${sled_keys[sled_keys_sent]}"
    ((due <= $1)) || return 0
    if [[ $action == keydown ]]; then
      press_keys "$key"
    else
      release_keys "$key"
    fi
    sled_keys_sent=$((sled_keys_sent + 1))
  done
}

# film: the animation's frames, a tenth of a second of game time apart, as screenshots of the held
# game in $run/frame-NNN.ppm. The game plays its steps between them however long a busy machine
# takes to draw and to look: the frames show the game's time, not the machine's. Each is one the
# game drew since the one before; the screen may lag behind the game, so until it has drawn one,
# the game plays a step more.
film() {
  local first frame steps_per_frame=$((60 / rate)) due picture previous='' deadline
  first=$(steps_taken) sled_keys_sent=0
  for ((frame = 0; frame < rate * seconds; frame++)); do
    sled_keys_until $((frame * steps_per_frame))
    due=$((first + frame * steps_per_frame))
    picture=$(frame_picture "$frame")
    play_until_step "$due" "frame $frame: the game took fewer than $steps_per_frame steps in 60 s"
    deadline=$((SECONDS + 30))
    take_screenshot "$picture"
    while [[ -n $previous ]] && cmp -s "$previous" "$picture"; do
      ((SECONDS < deadline)) || { fail "the game drew no new frame within 30 s (frame $frame)"; finish; }
      play_steps 1
      take_screenshot "$picture"
    done
    previous=$picture
  done
}

# frame_picture FRAME: the file film keeps that frame in.
frame_picture() {
  printf '%s/frame-%03d.ppm\n' "$run" "$1"
}

# play RUN: one game from its start, its pictures in $run, filmed from late in its first wave on.
# Calls snowmen_won if they won before the last frame.
play() {
  start_game "$game"
  press_keys Left Up
  clock=0
  if ! poll_until 60 keep_watching; then
    fail "$1: the game's clock did not reach step $film_from within a minute (it read $clock)"
    finish
  fi
  if game_lost "$run/now.ppm"; then
    snowmen_won
  else
    echo "$1: filming from step $clock of the wave"
    film
    if game_lost "$(frame_picture $((rate * seconds - 1)))"; then
      snowmen_won
    fi
  fi
  release_held_keys
  quit_game
}

play_games 2 "the last frame" play
((failures == 0)) || finish

# The animated WebP, of the frames at ten a second, scaled down. libwebp keeps a frame the screen
# had not redrawn yet as a longer showing of the one before, so the frames it holds are those the
# game drew.
animation=$work/animation.webp
ffmpeg -nostdin -y -loglevel error -framerate "$rate" -i "$run/frame-%03d.ppm" \
  -vf "scale=$width:$height:flags=area" -c:v libwebp_anim -loop 0 \
  -quality 50 -compression_level 4 "$animation" || fail "ffmpeg could not make the animated WebP"
[[ -s $animation ]] || finish

# A looping animated WebP: a RIFF file of WebP, its extended header (VP8X) flagged animated (flag 2
# of its first byte), and an ANIM chunk right after it whose loop count (its last two bytes) is 0,
# for ever. ffprobe cannot read animated WebP (FFmpeg 5.1 decodes still ones only); ImageMagick
# reads their frames.
size=$(stat -c %s "$animation")
header=$(head -c 34 "$animation" | tr -c 'A-Z0-9' .)
header="${header:0:4} ${header:8:8} ${header:30:4}"
read -r flags loop_low loop_high < <({ od -A n -t u1 -j 20 -N 1 "$animation"; od -A n -t u1 -j 42 -N 2 "$animation"; } | xargs)
[[ $header == "RIFF WEBPVP8X ANIM" && $((flags & 2)) -ne 0 && $loop_low$loop_high == 00 ]] ||
  fail "not a looping animated WebP: its chunks start '$header', flags $flags, loop count bytes $loop_low $loop_high"
((size < largest)) || fail "the animation takes $size bytes, over the $largest allowed"

# Every frame must be shown on a canvas of 800 x 450 px; their delays, in hundredths of a second,
# add up to the length, give or take a frame.
read -r count sizes length < <(identify -format '%W %H %T\n' "$animation" |
  awk '{ count++; sizes[$1 "x" $2] = 1; total += $3 }
       END { for (s in sizes) list = list (list ? "," : "") s; print count + 0, (list ? list : "none"), total + 0 }')
echo "the animation: $size bytes, $count frames of $sizes px, $length hundredths of a second"
[[ $sizes == "${width}x$height" ]] || fail "the animation's frames are $sizes px, not ${width}x$height"
((length >= 100 * seconds - 100 / rate && length <= 100 * seconds + 100 / rate)) ||
  fail "the animation lasts $length hundredths of a second, not $seconds s"
# Every frame differs from the one before: libwebp must have kept them all.
((count == rate * seconds)) || fail "the animation holds $count frame(s), not the $((rate * seconds)) filmed"

# The frames as shown: each frame of the file is a rectangle laid over those before.
mkdir -p "$work/frames"
if ! magick "$animation" -coalesce "$work/frames/%03d.ppm"; then
  fail "ImageMagick could not read the animation's frames"
  finish
fi
shown=("$work/frames"/*.ppm)

# Every frame in colour: the night sky is deep blue, the wheel gold and green (about 0.5); a black
# frame, or a gray one of a lost game, is near 0.
least_colour=1
unreadable=0
for picture in "${shown[@]}"; do
  saturation=$(mean_saturation "$picture") || true
  if ! is_at_least "$saturation" 0; then
    unreadable=$((unreadable + 1))
    continue
  fi
  is_below "$saturation" "$least_colour" && least_colour=$saturation
done
echo "the least mean saturation of a frame: $least_colour"
((unreadable == 0)) || fail "the colour of $unreadable frame(s) of the animation could not be read"
is_at_least "$least_colour" 0.3 || fail "a frame of the animation is not in colour (mean saturation $least_colour)"

# It must move: falling snow alone makes two frames a tenth of a second apart differ by about 0.13,
# the sled, the wheel and the snowmen more; the last and the first frame, seven seconds apart,
# differ by about 0.17. A still picture differs by nothing at all.
differences=()
for ((i = 1; i < ${#shown[@]}; i++)); do
  differences+=("$(region_difference "${shown[i - 1]}" "${shown[i]}" 100%x100%+0+0)")
done
median=0
((${#differences[@]} == 0)) ||
  median=$(printf '%s\n' "${differences[@]}" | sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }')
ends=$(region_difference "${shown[0]}" "${shown[-1]}" 100%x100%+0+0)
echo "frames differ from the one before by $median in the median; the last differs from the first by $ends"
is_at_least "$median" 0.03 || fail "the animation hardly moves: its frames differ from the one before by $median in the median (0.03 at least)"
is_at_least "$ends" 0.05 || fail "the animation ends as it began: its last frame differs from its first by $ends (0.05 at least)"

# The banner: its huge white letters cover much of the middle (6000 to 18000 pure white pixels,
# every channel at least 240, at this size), where without it the game shows about a hundred, a
# glint or snowflakes over the snowy hills.
use_screen "${width}x$height"
band=$(screen_box -600 -250 600 300)
most_white=0
for picture in "${shown[@]}"; do
  white=$(magick "$picture" -crop "$band" +repage -alpha off -separate -evaluate-sequence min \
    -threshold "$(awk 'BEGIN { print 239.5 / 2.55 }')%" -format '%[fx:int(mean*w*h+0.5)]\n' info:)
  ((white > most_white)) && most_white=$white
done
echo "at most $most_white pure white pixels across the middle of a frame"
((most_white >= 1000)) || fail "no \"Next Wave ...\" banner across the middle in the animation ($most_white pure white pixels at most)"

((failures > 0)) || keep_animation gameplay "$animation"
finish
