#!/bin/bash
# Intro music (Ogg Vorbis, stereo, 27.3 s): intro1.abc via abc2midi + fluidsynth.
# The game starts loop1.ogg 1651 steps (27.52 s) after the intro.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
render_abc "$HERE/intro1.abc" "$TMP/render.wav"
# the music is 64 beats at 141 bpm = 27.23 s; keep the last chord ringing to
# 27.3 s and fade its tail over the final 0.6 s
$SOX "$TMP/render.wav" "$TMP/intro.wav" trim 0 27.3 fade t 0 27.3 0.6
finish_ogg "$TMP/intro.wav" -1.5 1006
