# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Shared helpers for the Vintrel sound generators, sourced by each <stem>.sh.
# Every generator takes one argument: the absolute path of the file to write.
set -eEuo pipefail
export LC_ALL=C
HERE="$(dirname "$(readlink -f "$0")")"
if [ "$#" -ne 1 ]; then echo "usage: $0 /abs/path/output" >&2; exit 2; fi
OUT="$1"
mkdir -p "$(dirname "$OUT")"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
trap 'echo "$(basename "$0"): failed (line $LINENO)" >&2' ERR
SOX="sox -R -V${SOX_VERBOSE:-1}"   # SOX_VERBOSE=2 shows clipping warnings
SF2="/usr/share/sounds/sf2/FluidR3_GM.sf2"
. "$HERE/_loudness.bash"

# Effects are levelled by loudness as a listener hears it, not by RMS: each is brought to its own
# loudest 400 ms (ffmpeg's maximum momentary loudness, which holds most of a short effect), a few LU
# above the music, and a limiter then holds its peaks under a ceiling chosen for how many copies of
# it the game may play at once. check-levels.sh checks the results against the music.
# finish_fx IN MAX_MOMENTARY CEILING OUT.wav : IN levelled to MAX_MOMENTARY (LUFS), no sample above
# CEILING (dBFS), as mono 16-bit 44.1 kHz WAV. The limiter takes a little loudness off a peaky
# sound, so the gain is found again until the loudness is within 0.05 LU.
finish_fx() {
  local target=$2 ceiling=$3 gain loudest pass
  read -r _ loudest _ < <(loudness "$1")
  gain=$(awk -v t="$target" -v m="$loudest" 'BEGIN { printf "%.3f", t - m }')
  $SOX "$1" -r 44100 -c 1 -t dat "$TMP/fx.dat"
  for pass in $(seq 12); do
    mawk -v gain="$gain" -v ceiling="$ceiling" -f "$HERE/_limit.awk" "$TMP/fx.dat" "$TMP/fx.dat" > "$TMP/levelled.dat"
    $SOX "$TMP/levelled.dat" -b 16 -e signed-integer "$4"
    read -r _ loudest _ < <(loudness "$4")
    awk -v t="$target" -v m="$loudest" 'BEGIN { exit !(m - t < 0.05 && t - m < 0.05) }' && return 0
    gain=$(awk -v g="$gain" -v t="$target" -v m="$loudest" 'BEGIN { printf "%.3f", g + t - m }')
  done
  echo "$(basename "$0"): $loudest LUFS at most under a $ceiling dBFS ceiling, not $target" >&2
  return 1
}
# finish_wav IN MAX_MOMENTARY CEILING : the effect as WAV, written to $OUT
finish_wav() {
  finish_fx "$1" "$2" "$3" "$TMP/final.wav"
  mv -f "$TMP/final.wav" "$OUT"
}
# finish_ogg_fx IN MAX_MOMENTARY CEILING SERIAL : the effect as Ogg Vorbis q5 with a fixed serial
finish_ogg_fx() {
  finish_fx "$1" "$2" "$3" "$TMP/final.wav"
  oggenc -Q -q 5 --serial "$4" -o "$TMP/final.ogg" "$TMP/final.wav"
  mv -f "$TMP/final.ogg" "$OUT"
}
# synth_awk PROGRAM.awk OUT.wav : run an awk synthesis program (with _synth.awk) to a float WAV
synth_awk() {
  mawk -f "$HERE/_synth.awk" -f "$1" > "$TMP/synth.dat"
  $SOX "$TMP/synth.dat" -e floating-point -b 32 "$2"
}
# tame_wav IN OUT.wav C : IN with its peaks rounded off to about C times its RMS (see _tame.awk)
tame_wav() {
  $SOX "$1" -t dat - | mawk -v c="$3" -f "$HERE/_synth.awk" -f "$HERE/_tame.awk" > "$TMP/tamed.dat"
  $SOX "$TMP/tamed.dat" -e floating-point -b 32 "$2"
}
# render_abc SCORE.abc OUT.wav : abc2midi + fluidsynth (offline, deterministic) to 16-bit stereo WAV
render_abc() {
  abc2midi "$1" -o "$TMP/score.mid" > "$TMP/abc2midi.log" 2>&1 || { cat "$TMP/abc2midi.log" >&2; return 1; }
  if grep -qi -E "error|warning" "$TMP/abc2midi.log"; then cat "$TMP/abc2midi.log" >&2; fi
  # Loading its audio drivers, fluidsynth makes a PulseAudio folder in /tmp and leaves it there, even
  # when it only writes a file: in the scratch folder, it goes with it.
  PULSE_RUNTIME_PATH="$TMP/pulse" fluidsynth -ni -q -f /dev/null -g 0.5 -r 44100 -O s16 -T wav \
    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.3 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 \
    -F "$2" "$SF2" "$TMP/score.mid" > /dev/null
}

# The game steps every 16666 us (1/60 s, truncated) and starts the music on a step: the loop 1651
# steps after the intro, then every 3285 steps. Each track's music lasts exactly that long, to the
# sample, and then rings on for MUSIC_TAIL (its reverb, fading out) under the start of the next: the
# game's steps come a frame at a time, so the next track may start a few tens of ms late, and it
# must not find silence there.
STEP_US=16666
INTRO_STEPS=1651
LOOP_STEPS=3285
MUSIC_TAIL=11025   # samples: 0.25 s
# samples_for_steps STEPS : the samples at 44.1 kHz that STEPS of the game take
samples_for_steps() { awk -v n="$1" -v us="$STEP_US" 'BEGIN { printf "%d", n * us * 44100 / 1000000 + 0.5 }'; }
# samples_for_beats BEATS : the samples BEATS quarter notes take at the tempo abc2midi wrote into the
# score render_abc made last (the abc Q field gives it to the microsecond only through abc2midi's
# own rounding, so it is read back)
samples_for_beats() {
  mftext "$TMP/score.mid" | awk -F= -v b="$1" '
    /microseconds-per-MIDI-quarter-note/ && !us { us = $NF }
    END { if (!us) exit 1; printf "%d", b * us * 44100 / 1000000 + 0.5 }'
}
# Each track fades in over its first 2 ms, so as not to click, and out over its whole tail (half a
# sine wave, the gentlest on the ear).
SEAM_FADES=(fade h 0.002 -0 "${MUSIC_TAIL}s")

# Music is levelled by loudness too, well under the effects: both tracks at the same integrated
# loudness. Their few tallest peaks, the attacks of bells and drums a few thousandths of the time,
# stand 14 dB over it; the limiter holds them 4.5 dB lower, which the ear hardly notices and which
# leaves the effects that much more room on top of the music.
MUSIC_LUFS=-26
MUSIC_CEILING=-18   # dBFS, before Vorbis coding (which overshoots a little)
# finish_music IN SERIAL : stereo music at MUSIC_LUFS, Ogg Vorbis q5 with a fixed serial
finish_music() {
  local integrated gain
  read -r integrated _ < <(loudness "$1")
  gain=$(awk -v target="$MUSIC_LUFS" -v measured="$integrated" 'BEGIN { printf "%.3f", target - measured }')
  $SOX "$1" -r 44100 -c 2 -t dat "$TMP/music.dat"
  mawk -v gain="$gain" -v ceiling="$MUSIC_CEILING" -f "$HERE/_limit.awk" "$TMP/music.dat" "$TMP/music.dat" \
    > "$TMP/levelled.dat"
  $SOX "$TMP/levelled.dat" -b 16 -e signed-integer "$TMP/final.wav"
  oggenc -Q -q 5 --serial "$2" -o "$TMP/final.ogg" "$TMP/final.wav"
  mv -f "$TMP/final.ogg" "$OUT"
}
