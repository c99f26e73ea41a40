#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Alarm (1.4 s, Ogg Vorbis mono): three decaying high-low beep pairs from alarm.awk.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
synth_awk "$HERE/alarm.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" highpass 300 lowpass 7000 fade t 0 -0 0.05
# Squared off a little further, which an alarm only gains by. While the sled is in danger the game
# restarts it every 15 steps (0.25 s), so five or six copies play at once, their beeps in unison:
# 2.4 times one copy's peak, since the limiter leaves the later pairs less than 6 dB apart; under
# -7 dBFS (check-levels.sh measures it).
tame_wav "$TMP/shaped.wav" "$TMP/tamed.wav" 2
finish_ogg_fx "$TMP/tamed.wav" -19.5 -14.5 1001
