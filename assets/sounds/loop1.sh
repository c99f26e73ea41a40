#!/bin/bash
# Main game music (Ogg Vorbis, stereo, 54.47 s seamless loop; the game restarts it every 54.75 s).
# loop1.abc is 32 bars of 4/4 at 141 bpm inside a repeat, so it plays twice; we keep
# exactly the second pass, so the reverb tail of the last bar wraps round into the start.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
PASS_BEATS=128   # 32 bars x 4 quarter notes in one pass of loop1.abc
render_abc "$HERE/loop1.abc" "$TMP/render.wav"
# one pass in samples, from the tempo abc2midi wrote (us per quarter; 425531 at 141 bpm)
TEMPO_US=$(mftext "$TMP/score.mid" | awk -F= '/microseconds-per-MIDI-quarter-note/ && !t { t = $NF } END { print t }')
N=$(awk -v b="$PASS_BEATS" -v us="$TEMPO_US" 'BEGIN { printf "%d", b * us * 44100 / 1000000 + 0.5 }')
# it must end just before the game restarts it (every 3285 steps = 54.75 s): 54.4..54.6 s
[ "$N" -ge 2399040 ] && [ "$N" -le 2407860 ] || { echo "loop1.sh: bad pass length $N" >&2; exit 1; }
# 4 ms fade-in / 12 ms fade-out against clicks: the game restarts it 0.28 s after it ends
$SOX "$TMP/render.wav" "$TMP/pass2.wav" trim "${N}s" "${N}s" fade t 0.004 -0 0.012
finish_ogg "$TMP/pass2.wav" -1.5 1007
