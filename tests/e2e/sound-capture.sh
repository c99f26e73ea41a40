#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Listens to the real game: everything it plays is recorded in real time into a WAV file (32-bit float
# stereo, 44.1 kHz) instead of a sound card, through the sound library its SFML plays with
# (../audio/capture.sh): OpenAL Soft with its output limiter off, so that a mix over full scale shows
# as samples over 1, or miniaudio, which holds such a mix at exactly full scale. Two games:
#  - left alone for 86 s: the sound never drops under -60 dBFS for more than 20 ms, from 1 s after
#    the first sound to half a second before the game quits; the intro and then the loop track are
#    heard, and the first wave's three throws in step, which tell how loud one throw is heard (when
#    the loop track begins, the game's own tests check, stepping the game); the loop, at the gain
#    it is found to play at, is at -26 +- 1 LUFS integrated; nothing is heard as a cannon shot or a
#    bounce; and five or more sugar sticks are heard striking the wheel;
#  - busy for 62 s: Up and Left held (the cannon fires every 25 steps as the wheel turns), S held
#    for 15 s, then the sled turned right a little and flown with W into the top right corner, where
#    it strikes the borders and the alarm sounds, while the snowmen throw, all of a wave at once as
#    it begins. At least 60 cannon shots, a bounce, 40 of the alarm's beeps and a wave's first
#    throws (four or more copies in step, after 5 s) must be heard; no sample may be over full
#    scale; every effect's loudest 400 ms as heard (the cannon, the bounce, the alarm, a throw, and
#    a strike at the gain the idle game plays it at) is at least 3.5 LU over the music's bed (its
#    median 400 ms), and the loudest 400 ms of the game less than 22 LU over it.
# The wave's burst grows with the wave: wave n starts ceil(7n / 10) + 2 snowmen throwing in the
# same step, and their throws add up sample for sample. The mix leaves headroom for the first four
# waves (five throws) with the alarm, the cannon and the music over them (check-levels.sh adds up
# their peaks), which this capture shows with the limiter off. Hits, bounces and later waves need more
# than headroom: only Debian 12's OpenAL Soft, which mixes in integers, holds such peaks at full
# scale with its output limiter (assets/sounds/README.md).
# Events are found by cross-correlating the capture with the game's own sound files (sound_matches).
# The screen is small, 640 x 360: the game draws its frames sooner there, and starts each track at
# the first frame after its step, as it would on a real screen with a graphics card.
# Usage: sound-capture.sh GAME ASSETS SOUND_MATCHES
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$here/lib.sh"
# shellcheck source-path=SCRIPTDIR source=../../assets/sounds/_loudness.bash
source "$here/../../assets/sounds/_loudness.bash"
e2e_begin 640x360 "$@"
sound_matches=$3
capture=$here/../audio/capture.sh
recording=
at_exit stop_recording
# miniaudio plays to a sound server in real time, which would hear the game stopped as silence.
[[ $VINTREL_SOUND_LIBRARY != miniaudio ]] || keep_game_playing

rate=44100
# Events are looked for at a quarter of the sample rate: the throw's swish lies under 5 kHz.
match_rate=11025
# A mono effect is played at 0.5956 on each of the two channels: so loud is it in the mono mix.
mono_gain=0.5956

# record NAME SECONDS PLAY: starts the game with what it plays recorded into $work/NAME.wav (32-bit
# float, through the sound library its SFML plays with: ../audio/capture.sh), runs PLAY, which drives
# the game for SECONDS after its first frame, and quits it.
record() {
  local name=$1 seconds=$2 play=$3 environment assignment
  recording=$work/$name.capture
  mkdir "$recording"
  if ! environment=$("$capture" start "$VINTREL_SOUND_LIBRARY" "$recording" float32); then
    fail "$name: the capture did not start"
    finish
  fi
  while IFS= read -r assignment; do
    export "${assignment?}"
  done <<< "$environment"
  start_game "$game"
  "$play" "$seconds"
  require_game_running
  quit_game
  stop_recording "$work/$name.wav" || { fail "$name: no capture in $work/$name.wav"; finish; }
  # ffmpeg, not sox, reads it: sox would clip samples over full scale as it reads them.
  cp "$work/game.steps" "$work/$name.steps"
  ffmpeg -v error -nostdin -i "$work/$name.wav" -f f32le "$work/$name.stereo.f32"
  to_mono "$work/$name.wav" "$work/$name.f32"
}

# stop_recording [WAV]: ends the recording the game played into, once the game has quit, and keeps it
# as WAV (by default it goes: the script is ending early).
stop_recording() {
  [[ -n $recording ]] || return 0
  local folder=$recording
  recording=
  "$capture" stop "$VINTREL_SOUND_LIBRARY" "$folder" "${1:-$folder/cut-short.wav}"
}

# to_mono FILE OUT [FROM LENGTH [LEAD]]: FILE (or LENGTH s of it from FROM s, begun LEAD samples of
# the capture's rate late) mixed to one channel at the rate events are looked for at, as raw floats.
to_mono() {
  local trim=() mix=anull
  [[ -z ${3:-} ]] || trim=(-ss "$3" -t "$4")
  # Both channels at half, as a mono effect played at the same level on both is heard at its own.
  [[ $(ffprobe -v error -show_entries stream=channels -of csv=p=0 "$1") -eq 1 ]] || mix="pan=mono|c0=0.5*c0+0.5*c1"
  ffmpeg -v error -nostdin "${trim[@]}" -i "$1" \
    -af "aresample=$rate,adelay=${5:-0}S:all=1,$mix,aresample=$match_rate" -f f32le "$2"
}

leave_alone() {
  play_for "$1"
}

# Up fires the cannon and Left turns the wheel, so that the shots sweep round and bring down some of
# the sugar sticks: the wheel is to last until the second wave. S builds the shield under the sled
# meanwhile, as the wheel turns beneath it. After 15 s D turns the sled right a little, and W flies
# it into the top right corner, far outside the safe zone, where it strikes both borders and thrust
# then holds it: the alarm sounds from then on, over the second wave's first throws at 30 s.
play_busy() {
  press_keys Up Left S
  play_for 15
  release_keys S
  hold_key D 0.2
  press_keys W
  play_for "$(awk -v s="$1" 'BEGIN { print s - 15.2 }')"
  release_keys W Left Up
}

# template NAME FILE FROM LENGTH: LENGTH s of FILE from FROM s, as mono float templates, one for
# each sample of the capture's rate that a sound may begin on within one at the matching rate:
# NAME.0.f32 to NAME.3.f32 (see sound_matches).
template() {
  local lead
  for ((lead = 0; lead < rate / match_rate; lead++)); do
    to_mono "$2" "$work/$1.$lead.f32" "$3" "$4" "$lead"
  done
}

# matches TEMPLATE CAPTURE THRESHOLD SEPARATION [FROM TO]: prints "SECONDS MATCH GAIN" for each
# place in the capture where the template sounds (see sound_matches), optionally only from FROM to
# TO s. SECONDS counts from the capture's start.
matches() {
  local from=${5:-0} capture=$work/$2.f32
  if [[ -n ${6:-} ]]; then
    capture=$work/$2.$5-$6.f32
    dd if="$work/$2.f32" of="$capture" bs=64K iflag=skip_bytes,count_bytes status=none \
      skip="$(awk -v t="$5" -v r="$match_rate" 'BEGIN { printf "%d", int(t * r) * 4 }')" \
      count="$(awk -v f="$5" -v t="$6" -v r="$match_rate" 'BEGIN { printf "%d", int((t - f) * r) * 4 }')" || return
  fi
  "$sound_matches" "$capture" "$match_rate" "$3" "$4" "$work/$1".*.f32 |
    awk -v from="$from" '{ printf "%.5f %s %s\n", $1 + from, $2, $3 }'
}

# best TEMPLATE CAPTURE FROM TO: "SECONDS MATCH GAIN" of the best match from FROM to TO s.
best() {
  local found
  found=$(matches "$1" "$2" -1 1000 "$3" "$4") || return
  sort -k2 -g <<< "$found" | tail -n 1
}

# frames NAME: the samples of capture NAME, a frame of two channels a line.
frames() {
  od -An -v -tf4 -w8 "$work/$1.stereo.f32"
}

# first_sound NAME: the time (s) of the first frame in which a channel reaches -60 dBFS.
first_sound() {
  frames "$1" | awk -v rate="$rate" '
    # read to the end: stopping early would break the pipe
    !found && ($1 >= 0.001 || -$1 >= 0.001 || $2 >= 0.001 || -$2 >= 0.001) { found = NR }
    END { if (found) printf "%.5f\n", (found - 1) / rate; else print "none" }'
}

# silences NAME FROM TO: prints "LONGEST_MS AT COUNT": the longest stretch from FROM to TO s in
# which both channels stay under -60 dBFS, where it starts (s), and how many such stretches last
# more than 20 ms.
silences() {
  frames "$1" | awk -v rate="$rate" -v from="$2" -v to="$3" '
    NR <= from * rate || NR > to * rate { next }
    {
      a = $1 < 0 ? -$1 : $1; b = $2 < 0 ? -$2 : $2
      if (a < 0.001 && b < 0.001) { if (!run) start = NR - 1; run++; next }
      stretch()
    }
    END { stretch(); printf "%.1f %.3f %d\n", longest * 1000 / rate, at / rate, long }
    function stretch() {
      if (run > longest) { longest = run; at = start }
      if (run * 1000 / rate > 20) long++
      run = 0
    }'
}

# peak NAME: the highest sample of either channel of capture NAME, in dBFS (above 0 over full scale).
peak() {
  frames "$1" | awk '
    { for (i = 1; i <= 2; i++) { v = $i < 0 ? -$i : $i; if (v > highest) highest = v } }
    END { printf "%.2f\n", (highest > 0 ? 20 * log(highest) / log(10) : -200) }'
}

# seconds NAME: how long capture NAME lasts.
seconds() {
  awk -v bytes="$(stat -c %s "$work/$1.stereo.f32")" -v rate="$rate" 'BEGIN { printf "%.3f\n", bytes / 8 / rate }'
}

# heard SOUND NAME THRESHOLD SEPARATION: prints "SECONDS MATCH GAIN" for each place in capture NAME
# where SOUND matches at least THRESHOLD and is at least as loud as three quarters of one copy of
# it as played: a weaker match is another sound that only resembles it.
heard() {
  matches "$1" "$2" "$3" "$4" | awk -v least="$(awk -v g="$mono_gain" 'BEGIN { print 0.75 * g }')" '$3 >= least'
}

# heard_shots CAPTURE: the cannon shots heard in the capture. A shot opens with a thump much like a
# stick striking the wheel, and two sticks striking in step match the shot's opening as loud as one
# shot: where the strike matches better, within 50 ms, a strike is what sounds there. Every strike
# counts, down to 20 ms from another: listed only where they matched best within 0.3 s, the second of
# two such pairs 0.1 s apart went unlisted and was heard as a shot. Both lists go through files: a
# process substitution's exit status is lost, and a matcher that failed would hear no shot at all.
heard_shots() {
  local strikes=$work/$1.strikes shots=$work/$1.shot-like
  matches hit "$1" 0.3 0.02 > "$strikes" || return
  heard cannon "$1" "${threshold[cannon]}" 0.3 > "$shots" || return
  awk 'FILENAME == ARGV[1] { strike_at[++strikes] = $1; strike_match[strikes] = $2; next }
       { for (i = 1; i <= strikes; i++)
           if (strike_at[i] - $1 < 0.05 && $1 - strike_at[i] < 0.05 && strike_match[i] > $2) next
         print }' "$strikes" "$shots"
}

# decibels GAIN: the gain in dB.
decibels() {
  awk -v g="$1" 'BEGIN { printf "%.2f\n", 20 * log(g) / log(10) }'
}

# median_gain: the median gain of the places listed on standard input ("SECONDS MATCH GAIN").
median_gain() {
  awk '{ print $3 }' | sort -g | awk '{ g[n++] = $1 } END { print n ? g[int(n / 2)] : 0 }'
}

# sounds_as_made MATCH GAIN: whether a stretch of the music, found with MATCH at GAIN, is the music
# as it plays. The snowmen's throws and strikes over it differ from game to game, as they are random,
# and pull the match down (to 0.38 seen at a join); the gain stays the music's own, about 1. Elsewhere
# the stretches match at most about 0.1, at a gain about as small.
sounds_as_made() {
  is_at_least "$1" 0.3 && is_at_least "$2" 0.8 && is_below "$2" 1.25
}

# step_seconds NAME STEP: when the game of capture NAME began its step STEP (from 1), in seconds by
# its clock; nothing if it took fewer steps.
step_seconds() {
  od -An -v -td8 -w8 -j $((($2 - 1) * 8)) -N 8 "$work/$1.steps" | awk '{ printf "%.6f\n", $1 / 1e9 }'
}

# loop_start WHICH STEP: where the loop track begins in the idle capture, near when the game took
# step STEP by its own steps' log, counted from its first step, heard at first_throws_at s: a busy
# machine makes a game fall behind and catch up, which its steps show and a clock would not. The
# loop's opening sounds again later within the track, fainter: searched for anywhere after the
# intro, that can match better than the join does under the snowmen's throws. When the join comes,
# to the step, the game's own tests check. Adds how loud it plays there to music_gains.
music_gains=()
loop_start() {
  local which=$1 taken expected measured at match gain
  taken=$(awk -v t="$(step_seconds idle "$2")" -v first="$(step_seconds idle 1)" 'BEGIN { if (t != "") print t - first }')
  [[ -n $taken ]] || { fail "left alone: the game took fewer than $2 steps"; return; }
  expected=$(awk -v f="$first_throws_at" -v t="$taken" 'BEGIN { printf "%.5f", f + t }')
  measured=$(best loop-start idle "$(awk -v e="$expected" 'BEGIN { print e - 0.5 }')" \
    "$(awk -v e="$expected" 'BEGIN { print e + 2 }')")
  read -r at match gain <<< "$measured"
  echo "left alone: the $which loop heard from $at s (match $match, gain $gain), the game's step $2 at $expected s"
  music_gains+=("$gain")
  sounds_as_made "$match" "$gain" ||
    fail "left alone: the $which loop was not heard near $expected s (best match $match, gain $gain, at $at s)"
}

template intro-start "$assets/Sound/intro1.ogg" 2 4
template loop-start "$assets/Sound/loop1.ogg" 0 1.5
template cannon "$assets/Sound/canonshot.wav" 0 0.15
template bounce "$assets/Sound/sledbounce.wav" 0 0.35
template alarm "$assets/Sound/alarm.ogg" 0 0.25
template throw "$assets/Sound/snowmanshot.wav" 0 0.4
template hit "$assets/Sound/hit.wav" 0 0.35
# How well each must match to count as heard, from captures of the game: the busy game's cannon
# shots match 0.45 to 1, the alarm's beeps 0.45 to 0.8 and the bounces 0.4 to 0.75; in the idle game
# nothing matches the cannon or the bounce as loud as one copy, and the sticks' strikes on the wheel
# match 0.5 to 0.93.
declare -A threshold=([cannon]=0.4 [bounce]=0.35 [alarm]=0.4 [hit]=0.45)

# --- Left alone: the music plays on without a gap, from the intro into the loop track.
record idle 86 leave_alone
length=$(seconds idle)
start=$(first_sound idle)
[[ $start != none ]] || { fail "left alone: the capture of $length s is silent"; finish; }
echo "left alone: a capture of $length s; the first sound at $start s"
# The capture ends with a few ms of silence as the game quits: those are left out.
measured=$(silences idle "$(awk -v s="$start" 'BEGIN { print s + 1 }')" "$(awk -v l="$length" 'BEGIN { print l - 0.5 }')")
read -r longest at count <<< "$measured"
echo "left alone: the longest silence (under -60 dBFS) from 1 s after the first sound to 0.5 s before the end lasts $longest ms; $count last over 20 ms"
is_at_least 20 "$longest" || fail "left alone: $longest ms of silence at $at s ($count stretches over 20 ms)"

# Each measure is taken into a variable first, where set -e ends the script if it fails: read from
# a process substitution, its exit status would be lost, and a failed measure read as nothing found.

# The intro's onset, found by a stretch from 2 s to 6 s into it, after the snowmen's first throws.
measured=$(best intro-start idle 0 10)
read -r intro match intro_gain <<< "$measured"
intro=$(awk -v t="$intro" 'BEGIN { printf "%.5f", t - 2 }')
echo "left alone: the intro begins at $intro s (match $match, gain $intro_gain)"
sounds_as_made "$match" "$intro_gain" ||
  { fail "left alone: the intro was not found in the first 10 s (best match $match, gain $intro_gain, at $intro s)"; finish; }
# The first wave's three snowmen throw in the game's first step, soon after the intro begins (how
# long the game takes to load, the capture's first seconds show): heard together, they tell how
# loud one throw is heard, which the busy game's count of throws in step and the throw's loudness
# are measured by. Nothing else sounds then but the intro's quiet opening: in captures they match
# 0.99, at three times a mono effect's gain within a few thousandths. Anything else found there,
# weaker or of another gain, is no measure: that fails here rather than scale what follows.
measured=$(best throw idle "$(awk -v i="$intro" 'BEGIN { print i < 1 ? 0 : i - 1 }')" \
  "$(awk -v i="$intro" 'BEGIN { print i + 2 }')")
read -r first_throws_at first_throws_match first_throws <<< "$measured"
one_throw=$(awk -v g="$first_throws" 'BEGIN { printf "%.3f", g / 3 }')
echo "left alone: the first wave's three throws in step at $first_throws_at s (match $first_throws_match), at a gain of $first_throws, $one_throw each"
if ! is_at_least "$first_throws_match" 0.8 ||
  ! is_at_least "$one_throw" "$(awk -v g="$mono_gain" 'BEGIN { print 0.9 * g }')" ||
  ! is_below "$one_throw" "$(awk -v g="$mono_gain" 'BEGIN { print 1.1 * g }')"; then
  fail "left alone: the first wave's three throws in step not heard near the intro's start (best match $first_throws_match at $first_throws_at s, $one_throw a throw, not within 10 % of $mono_gain)"
  finish
fi

loop_start first 1651
loop_start second $((1651 + 3285))

# The music as heard: the loop's integrated loudness at the gain it plays at, within 1 LU of the
# -26 LUFS it is made at. The idle game's own loudness says little of the music: the snowmen throw
# and strike all the while.
# The gain it plays at is the median of the three places the music was found: the snowmen's sounds
# over one of them pull its gain a little.
music_gain=$(printf '%s\n' "$intro_gain" "${music_gains[@]}" | sort -g | sed -n 2p)
measured=$(loudness "$assets/Sound/loop1.ogg")
read -r loop_integrated _ loop_median _ <<< "$measured"
music=$(awk -v l="$loop_integrated" -v g="$(decibels "$music_gain")" 'BEGIN { printf "%.2f", l + g }')
music_bed=$(awk -v l="$loop_median" -v g="$(decibels "$music_gain")" 'BEGIN { printf "%.2f", l + g }')
echo "left alone: the music at $music LUFS integrated as heard, its bed (median 400 ms) at $music_bed LUFS"
if ! is_at_least "$music" -27 || ! is_below "$music" -25; then
  fail "left alone: the music at $music LUFS integrated, not -26 +- 1"
fi

# Nothing in the idle game is heard as a cannon shot or a bounce: the busy game's are real. Each is
# found on its own line, as a failure inside an array's list would go unnoticed.
declare -A idle_heard
idle_heard[cannon]=$(heard_shots idle)
idle_heard[bounce]=$(heard bounce idle "${threshold[bounce]}" 0.3)
for sound in cannon bounce; do
  false_ones=${idle_heard[$sound]}
  [[ -z $false_ones ]] || fail "left alone: $(wc -l <<< "$false_ones") ${sound} sounds heard where there are none: $(head -n 3 <<< "$false_ones" | tr '\n' ';')"
done
# The sugar sticks strike the wheel all the while: heard clearly over the music alone, unlike in the
# busy game, where the cannon's thump drowns them.
idle_hits=$(heard hit idle "${threshold[hit]}" 0.3)
hits=$(grep -c . <<< "$idle_hits" || true)
echo "left alone: $hits sugar sticks heard striking the wheel"
((hits >= 5)) || fail "left alone: only $hits sugar sticks heard striking the wheel, not 5 or more"

# --- Busy: the worst the first waves bring, all at once.
record busy 62 play_busy
length=$(seconds busy)
is_at_least "$length" 60 || fail "busy: the capture lasts only $length s"
busy_peak=$(peak busy)
echo "busy: a capture of $length s; peak $busy_peak dBFS"
is_below "$busy_peak" 0 || fail "busy: the mix peaks at $busy_peak dBFS, over full scale"

# Held, the cannon fires every 25 steps: some 140 shots in the capture. The sled strikes the
# borders a few times before thrust holds it still in the corner; the alarm sounds four times a
# second from soon after the start.
declare -A busy_heard
busy_heard[cannon]=$(heard_shots busy)
busy_heard[bounce]=$(heard bounce busy "${threshold[bounce]}" 0.3)
busy_heard[alarm]=$(heard alarm busy "${threshold[alarm]}" 0.2)
shots=$(grep -c . <<< "${busy_heard[cannon]}" || true)
bounces=$(grep -c . <<< "${busy_heard[bounce]}" || true)
alarms=$(grep -c . <<< "${busy_heard[alarm]}" || true)
echo "busy: $shots cannon shots, $bounces bounces and $alarms alarm beeps heard"
((shots >= 60)) || fail "busy: only $shots cannon shots heard, not the 60 or more a held Up fires"
((bounces >= 1)) || fail "busy: no bounce of the sled heard"
((alarms >= 40)) || fail "busy: the alarm heard only $alarms times, not 40 or more"
# A later wave's first throws: four or more copies in step, which random throw times never bring.
measured=$(best throw busy 5 "$length")
read -r burst_at _ burst_gain <<< "$measured"
copies=$(awk -v g="$burst_gain" -v one="$one_throw" 'BEGIN { printf "%.1f", g / one }')
echo "busy: the loudest throw after 5 s at $burst_at s, as loud as $copies throws in step"
is_at_least "$copies" 3.5 || fail "busy: no wave began with four or more throws in step after 5 s (the most: $copies at $burst_at s)"

# Every effect clearly above the music: its loudest 400 ms as heard (at the gain it plays at, on
# both channels) at least 3.5 LU over the music's bed. The files keep 4 LU or more (check-levels.sh);
# the gains found in a busy capture may be off by a few tenths.
declare -A gain=([throw]=$one_throw)
for sound in cannon bounce alarm; do
  gain[$sound]=$(median_gain <<< "${busy_heard[$sound]}")
done
gain[hit]=$(median_gain <<< "$idle_hits")
declare -A file=([cannon]=canonshot.wav [bounce]=sledbounce.wav [alarm]=alarm.ogg [throw]=snowmanshot.wav
                 [hit]=hit.wav)
for sound in cannon bounce alarm throw hit; do
  if ! is_below 0 "${gain[$sound]}"; then
    fail "busy: ${file[$sound]} not heard, so how loud it is heard is not known"
    continue
  fi
  measured=$(loudness "$assets/Sound/${file[$sound]}")
  read -r _ loudest _ <<< "$measured"
  as_heard=$(awk -v l="$loudest" -v g="$(decibels "${gain[$sound]}")" 'BEGIN { printf "%.2f", l + g + 10 * log(2) / log(10) }')
  echo "busy: ${file[$sound]} heard at $as_heard LUFS at its loudest (gain ${gain[$sound]})"
  is_at_least "$as_heard" "$(awk -v b="$music_bed" 'BEGIN { print b + 3.5 }')" ||
    fail "busy: ${file[$sound]} heard at $as_heard LUFS, less than 3.5 LU over the music's bed at $music_bed"
done
# The wave's burst is meant to be heard over everything, but by no more than 22 LU over the music:
# the five throws in step that the headroom holds come to about 19.
measured=$(loudness "$work/busy.wav")
read -r _ busy_loudest _ <<< "$measured"
echo "busy: the loudest 400 ms at $busy_loudest LUFS"
is_below "$busy_loudest" "$(awk -v b="$music_bed" 'BEGIN { print b + 22 }')" ||
  fail "busy: the loudest 400 ms at $busy_loudest LUFS, 22 LU or more over the music's bed at $music_bed"

finish
