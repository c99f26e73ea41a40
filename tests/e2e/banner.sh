#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Plays the real game into its second wave, the wheel turning and firing all round meanwhile: no
# "Next Wave ..." banner may show in the first wave; as a new wave begins, the banner's huge white
# letters must sweep across the middle of the screen, and a second later be gone. That is looked for
# at the start of the second wave, or of the third or fourth when a busy machine let the second's
# slip by. Escape must then end the game with exit code 0, printing nothing. Should the snowmen win
# first, another game, up to three.
# Usage: banner.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# The banner's letters span about 250 px above the centre to 300 px below it, and 3300 px from
# their left end to the last dot. In a new wave they start beyond the right edge and move 96 px a
# step to the left for 59 steps, then are gone: letters, not just the trailing dots, cover much of
# the middle from step 7 to step 44 of the wave. The snowmen are white too, but they keep 640 px or
# more from the centre line; snowflakes are at most 80 % opaque. So pure white (every channel at
# least 240) within 600 px of the centre line is the banner, or a few pixels of a glint or of a
# snowflake over the snowy hills.
band=$(screen_box -600 -250 600 300)
# Pure white pixels in the band that show the banner: fewer than its letters cover there (from
# about 10000 to over 100000 on a 1920 x 1080 screen), far more than the game shows without it (a
# few hundred).
banner_least=4000
# The clock readings of a wave within which the letters must be in the middle, and from which they
# must be gone.
sweep_first=7
sweep_last=44
gone_from=59
# How long each new wave is watched by its clock: two seconds.
watch_until=120
# The first wave is sampled every so many steps, up to this step.
sample_every=60
sample_until=1680
# From this step of a wave on, the screen is recorded across the next wave's start.
record_from=1700

# banner_white PICTURE: the number of pure white pixels in the band.
banner_white() {
  magick "$1" -crop "$band" +repage -alpha off -separate -evaluate-sequence min \
    -threshold "$(awk 'BEGIN { print 239.5 / 2.55 }')%" -format '%[fx:int(mean*w*h+0.5)]\n' info:
}

# look: lets the game play on to the next step worth a picture, takes a fresh screenshot into
# $run/now.ppm and sets clock to the steps of the wave it shows. Nothing more: should a wave end
# before it is recorded, its banner's pictures are taken every tenth of a second of play, and
# looked at closely later.
look() {
  require_game_running
  play_steps "$(steps_to_next_look)" 0.1
  take_screenshot "$run/now.ppm"
  clock=$(game_clock "$run/now.ppm")
}

# steps_to_next_look: the steps the game may play before the next picture: up to the first wave's
# next sample or the step the recording starts from; a few only in the first wave's first second
# and in a new wave's first two seconds, whose every picture counts.
steps_to_next_look() {
  local next=$record_from
  if ((wave == 1 && clock < gone_from || wave > 1 && judged < wave)); then
    next=$((clock + 6))
  elif ((wave == 1 && clock < sample_until && next_sample < next)); then
    next=$next_sample
  fi
  echo $((next - clock))
}

# record NAME: records the screen for four seconds, ten pictures a second, into $run/NAME-NNN.ppm.
# ffmpeg grabs through shared memory, in one process: a picture costs far less than an import,
# which takes a third of a second or more on a busy machine, where the game draws only 6 to 10
# frames a second. So the banner's second is caught in several frames however busy the machine.
record() {
  game_plays ffmpeg -nostdin -y -loglevel error -f x11grab -draw_mouse 0 -framerate 10 \
    -video_size "${screen_width}x${screen_height}" -i "$DISPLAY" -t 4 "$run/$1-%03d.ppm"
}

# lost_soon: whether a screenshot within the next five seconds is gray. "Dream Over" comes in the
# game's last frame in colour, and it is gray from the next one.
lost_soon() {
  poll_until 5 gray_now
}

gray_now() {
  take_screenshot "$run/later.ppm"
  game_lost "$run/later.ppm"
}

# judge_picture WAVE PICTURE EARLY: judges a picture of the start of WAVE whose clock reads EARLY
# (maybe a snowflake's width early): if it surely shows a step of the banner's sweep (read from the
# other end of the snowflake too), it must show the banner, and counts in sweep_seen; from the
# banner's end on, it must not, and counts in gone_seen.
judge_picture() {
  local wave=$1 picture=$2 early=$3 late white
  if ((early >= gone_from)); then
    white=$(banner_white "$picture")
    gone_seen=$((gone_seen + 1))
    if ((white > gone_most)); then
      gone_most=$white gone_clock=$early
      cp "$picture" "$run/gone-most.ppm"
    fi
    return
  fi
  late=$(game_clock "$picture" late)
  ((early >= sweep_first && late <= sweep_last)) || return 0
  white=$(banner_white "$picture")
  echo "  wave $wave at step $early: $white pure white pixels in the middle"
  sweep_seen=$((sweep_seen + 1))
  ((white >= banner_least)) || fail "$(basename "$run"), wave $wave at step $early:" \
    "no banner's white letters across the middle ($white pure white pixels)"
  if ((white > sweep_most)); then
    sweep_most=$white sweep_clock=$early
    cp "$picture" "$run/banner.ppm"
  fi
}

# sample_first_wave PICTURE: a picture of the first wave, in which no banner may show.
sample_first_wave() {
  local white
  white=$(banner_white "$1")
  samples=$((samples + 1))
  if ((white > first_most)); then
    first_most=$white
    cp "$1" "$run/first-wave-most.ppm"
  fi
  ((white < banner_least))
}

# judge_recording WAVE: judges the pictures recorded across the start of WAVE, leaving out a frame
# shown again. Those of the wave before, up to the clock's fall, are samples of it if it is the
# first. Returns 1 unless pictures of the banner's sweep and of its end were among them.
judge_recording() {
  local wave=$1 picture early last=-1 highest=0 pictures=0 frames=0 from='' started=0
  sweep_seen=0 gone_seen=0
  for picture in "$run/recording-$wave"-*.ppm; do
    [[ -e $picture ]] || continue
    pictures=$((pictures + 1))
    early=$(game_clock "$picture")
    ((early != last)) || continue
    last=$early frames=$((frames + 1)) from=${from:-$early}
    ((early >= highest - 100)) || started=1
    ((early > highest)) && highest=$early
    if ((started == 0)); then
      ((wave != 2)) || sample_first_wave "$picture" || true
    elif ((early > 0)); then
      # Step 0 is left out: a gray picture, of a lost game, reads 0 too.
      judge_picture "$wave" "$picture" "$early"
    fi
  done
  echo "$(basename "$run"): recorded $pictures pictures across the start of wave $wave, $frames frames" \
    "from step ${from:-none} of the wave before to step $last; $sweep_seen in the banner's sweep," \
    "$gone_seen after its end"
  ((sweep_seen > 0 && gone_seen > 0))
}

# judge_kept WAVE: judges the screenshots kept of the start of WAVE, $run/WAVE-N.ppm, when it was
# not recorded. Returns 1 unless one of them showed the banner's sweep.
judge_kept() {
  local wave=$1 picture
  sweep_seen=0 gone_seen=0
  for picture in "$run/$1"-*.ppm; do
    [[ -e $picture ]] || continue
    judge_picture "$wave" "$picture" "$(game_clock "$picture")"
  done
  ((sweep_seen > 0))
}

# play RUN: one game from its start, its pictures in $run, until a wave's start has been seen in the
# middle of its banner's sweep. Calls snowmen_won if they win first (the picture turns gray).
play() {
  start_game "$game"
  press_keys Left Up
  local wave=1 highest=0 previous=0 pictures=0 wave_started started clock=0
  local next_sample=0 kept=0 judged=1 recorded=1 first_sample=-1
  started=$(seconds_played) wave_started=$started
  samples=0 first_most=-1 gone_most=-1 gone_clock=0 sweep_most=-1 sweep_clock=0
  while true; do
    look
    pictures=$((pictures + 1))
    # The clock stands still once the game is lost, and reads 0 in the gray picture.
    if ((clock <= previous || clock == 0)) && game_lost "$run/now.ppm"; then
      end_lost_game "$wave"
      return
    fi
    if ((clock < highest - 100)); then
      if ((wave == 1)); then
        echo "$1: the first wave lasted to step $highest by its clock; $pictures screenshots in" \
          "$(($(seconds_played) - started)) s of play; $samples samples of it from step $first_sample on," \
          "at most $first_most pure white pixels in the middle"
      fi
      wave=$((wave + 1)) highest=0 previous=-1 kept=0 wave_started=$(seconds_played)
    fi
    ((clock > highest)) && highest=$clock
    previous=$clock

    if ((clock >= record_from && recorded <= wave)); then
      # The next wave's start, recorded.
      recorded=$((wave + 1))
      record "recording-$recorded" || fail "ffmpeg could not record the screen"
      if judge_recording "$recorded"; then
        break
      fi
      ((failures == 0)) || break
      # A busy machine may delay the wave's end beyond the recording; the screenshots go on.
      continue
    fi
    if ((wave == 1)); then
      # A sample of the first wave, in which no banner may show: every picture of the steps in which
      # it would run, then one now and then, but none near the wave's end, where pictures must come
      # fast should the next wave's start not be recorded.
      if ((clock < gone_from || (clock >= next_sample && clock < sample_until))); then
        ((first_sample >= 0)) || first_sample=$clock
        next_sample=$((clock + sample_every))
        if ! sample_first_wave "$run/now.ppm" && lost_soon; then
          end_lost_game "$wave"
          return
        fi
      fi
    elif ((judged < wave)); then
      # A wave whose start was not recorded, or not in the banner's sweep (it ended early, or late
      # on a busy machine): its screenshots are kept up to a while after the banner's end, then
      # judged.
      kept=$((kept + 1))
      cp "$run/now.ppm" "$run/$wave-$kept.ppm"
      if ((clock >= watch_until)); then
        judged=$wave
        judge_kept "$wave" && break
        ((failures == 0)) || break
        echo "$1: no screenshot of wave $wave between its steps $sweep_first and $sweep_last;" \
          "watching the next one"
      fi
    fi
    if ((wave > 4)); then
      fail "$1: no picture of the banner's sweep at the start of waves 2 to 4"
      break
    fi
    if (($(seconds_played) - wave_started > 150)); then
      fail "$1: no new wave within 150 s (wave $wave, the clock read $clock, at most $highest)"
      break
    fi
  done
  release_held_keys
  echo "$1: the banner at its most: $sweep_most pure white pixels in the middle (at step" \
    "$sweep_clock); after its end, at most $gone_most (at step $gone_clock); in the first wave at" \
    "most $first_most ($samples samples)"
  ((samples > 0)) || fail "$1: no sample of the first wave"
  ((first_most < banner_least)) ||
    fail "$1: $first_most pure white pixels in the middle in the first wave: a banner there?"
  ((sweep_most >= 2 * first_most)) ||
    fail "$1: the banner's pixels ($sweep_most) are not well above the first wave's ($first_most)"
  ((gone_seen > 0)) || fail "$1: no picture of a new wave after the banner's end"
  ((gone_most < banner_least)) ||
    fail "$1: $gone_most pure white pixels in the middle at step $gone_clock: the banner is still there"
  if ((failures == 0)); then
    keep_picture next-wave "$run/banner.ppm"
    # Four seconds of pictures fill a quarter of a gigabyte.
    rm -f "$run"/recording-*.ppm
  fi
  quit_game
}

# end_lost_game WAVE: ends a game the snowmen have won, in WAVE.
end_lost_game() {
  release_held_keys
  echo "$(basename "$run"): the snowmen won in wave $1"
  quit_game
  rm -f "$run"/recording-*.ppm
  snowmen_won
}

play_games 3 "a banner had been seen" play
finish
