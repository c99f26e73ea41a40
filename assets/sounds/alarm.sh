#!/bin/bash
# Alarm (0.25 s, Ogg Vorbis mono): two-tone bell warning from alarm.awk.
. "$(dirname "$(readlink -f "$0")")/_common.sh"
synth_awk "$HERE/alarm.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" lowpass 6000 fade t 0 0.25 0.03
finish_ogg "$TMP/shaped.wav" -3 1001 1
