#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Snowman throwing a sugar stick (0.4 s): a bright, swept band-pass swish (snowmanshot.awk).
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
synth_awk "$HERE/snowmanshot.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" highpass 150 lowpass 9000 lowpass 9000 reverb 20 60 20 channels 1 \
  fade t 0 0.4 0.08
# A big wave's snowmen throw every few seconds each, onto each other's swishes: the peaks are
# rounded off hard (noise does not mind), to leave room for the others.
tame_wav "$TMP/shaped.wav" "$TMP/tamed.wav" 1.3
finish_wav "$TMP/tamed.wav" -19.5 -16.1
