#!/bin/bash
# Cannon shot (~0.55 s): synthesized in canonshot.awk, then saturated and shaped with sox.
. "$(dirname "$(readlink -f "$0")")/_common.sh"
synth_awk "$HERE/canonshot.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" gain -3 overdrive 6 20 lowpass 4000 bass +4 90 \
  reverb 20 50 30 channels 1 trim 0 0.55 fade t 0 0.55 0.12
finish_wav "$TMP/shaped.wav"
