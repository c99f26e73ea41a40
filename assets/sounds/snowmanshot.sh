#!/bin/bash
# Snowman throwing a sugar stick (~0.32 s): swept band-pass noise swish (snowmanshot.awk).
. "$(dirname "$(readlink -f "$0")")/_common.sh"
synth_awk "$HERE/snowmanshot.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" highpass 250 lowpass 9000 fade t 0 0.32 0.06
finish_wav "$TMP/shaped.wav"
