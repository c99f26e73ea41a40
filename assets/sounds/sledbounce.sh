#!/bin/bash
# Sled bounce (~0.34 s): springy boing + sleigh-bell jingle (sledbounce.awk).
. "$(dirname "$(readlink -f "$0")")/_common.sh"
synth_awk "$HERE/sledbounce.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" highpass 45 fade t 0 0.34 0.08
finish_wav "$TMP/shaped.wav"
