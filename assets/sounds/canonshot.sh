#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Cannon shot (1.5 s): canonshot.awk, then warmed with saturation
# and an open-air reverb for the low tail.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
synth_awk "$HERE/canonshot.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" overdrive 5 15 gain -6 lowpass 8000 highpass 50 \
  reverb 35 60 90 100 20 channels 1 fade t 0 1.5 0.3
# Held, the cannon fires every 25 steps (0.42 s): each shot's boom lands on the tails of the three
# before it, so the boom is rounded off into a bark rather than left standing tall, and a shot is
# hardly louder than a bounce of the sled, since a held cannon is a steady roar.
tame_wav "$TMP/shaped.wav" "$TMP/tamed.wav" 2.2
finish_wav "$TMP/tamed.wav" -20.2 -14.6
