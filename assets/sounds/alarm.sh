#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Alarm (0.245 s, Ogg Vorbis mono): one high-low beep pair from alarm.awk.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
synth_awk "$HERE/alarm.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" highpass 300 lowpass 7000 fade t 0 -0 0.03
# Squared off a little further, which an alarm only gains by. While the sled is in danger the game
# restarts it every 15 steps (0.25 s), just after a copy has died away: one plays at a time, so its
# peaks may come as near full scale as the bounce's. Short as it is, a lower ceiling would not let it
# reach its loudness.
tame_wav "$TMP/shaped.wav" "$TMP/tamed.wav" 2
finish_ogg_fx "$TMP/tamed.wav" -19.5 -12.5 1001
