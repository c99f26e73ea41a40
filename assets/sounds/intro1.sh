#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Intro music (Ogg Vorbis, stereo, 27.5156 s and a tail of 0.25 s): intro1.abc via abc2midi +
# fluidsynth. The game starts loop1.ogg 1651 steps after the intro, on the beat the intro's last
# bar ends on, while the intro's last chord rings out.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
render_abc "$HERE/intro1.abc" "$TMP/render.wav"
N=$(samples_for_steps "$INTRO_STEPS")   # 1213436
MUSIC=$(samples_for_beats 64)           # 16 bars, 1207192 samples at 427718 us a beat
LEAD=$((N - MUSIC))
# the tune is a little shorter than the game's wait for the loop: the rest, 0.14 s, comes before
# the first note, so that the loop starts on the beat after the last bar
[ "$LEAD" -ge 0 ] && [ "$LEAD" -le 8820 ] || { echo "intro1.sh: $MUSIC samples of music for $N" >&2; exit 1; }
$SOX "$TMP/render.wav" "$TMP/intro.wav" trim 0 "$((MUSIC + MUSIC_TAIL))s" "${SEAM_FADES[@]}" pad "${LEAD}s" 0
finish_music "$TMP/intro.wav" 1006
