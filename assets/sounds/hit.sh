#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Hit (0.35 s): a thud with a crunch (hit.awk), roughened with a little saturation, short room.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
synth_awk "$HERE/hit.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" overdrive 8 10 gain -6 highpass 40 lowpass 9000 \
  reverb 15 50 20 channels 1 fade t 0 0.35 0.08
# the loudest effect: it tells the player the wheel or its shield was struck
tame_wav "$TMP/shaped.wav" "$TMP/tamed.wav" 1.7
finish_wav "$TMP/tamed.wav" -19.7 -13.1
