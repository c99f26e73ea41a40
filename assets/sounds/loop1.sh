#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Main game music (Ogg Vorbis, stereo, 54.7478 s seamless loop and a tail of 0.25 s; the game
# restarts it every 3285 steps). loop1.abc is 32 bars of 4/4 inside a repeat, so it plays twice; we
# keep the second pass, so the reverb of the last bar wraps round into the start, and its tail,
# which rings on under the next pass's start.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
render_abc "$HERE/loop1.abc" "$TMP/render.wav"
N=$(samples_for_steps "$LOOP_STEPS")   # 2414378
PASS=$(samples_for_beats 128)          # 32 bars: 2414383 samples at 427718 us a beat
# the beats must fit the game's loop to within a millisecond, or the beat stumbles at each restart
[ "$((PASS - N))" -ge -44 ] && [ "$((PASS - N))" -le 44 ] || { echo "loop1.sh: a pass is $PASS samples, the loop $N" >&2; exit 1; }
$SOX "$TMP/render.wav" "$TMP/pass2.wav" trim "${PASS}s" "$((N + MUSIC_TAIL))s" "${SEAM_FADES[@]}"
finish_music "$TMP/pass2.wav" 1007
