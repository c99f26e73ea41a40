#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Sled bounce (0.35 s): a short springy boing (sledbounce.awk) with a touch of room.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
synth_awk "$HERE/sledbounce.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" highpass 45 lowpass 8000 reverb 15 50 15 channels 1 \
  fade t 0 0.35 0.06
tame_wav "$TMP/shaped.wav" "$TMP/tamed.wav" 2
# the softest effect: it only tells the player what they can already see
finish_wav "$TMP/tamed.wav" -20.3 -12.6
