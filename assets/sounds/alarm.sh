#!/bin/bash
# Alarm (1.4 s, Ogg Vorbis mono): three decaying high-low beep pairs from alarm.awk.
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
synth_awk "$HERE/alarm.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" highpass 300 lowpass 7000 fade t 0 -0 0.05
# 3 dB under the other effects: in danger the game restarts it every 0.25 s, so
# two or three copies always sound together
finish_ogg_fx "$TMP/shaped.wav" 1001 -3
