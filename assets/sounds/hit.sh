#!/bin/bash
# Candy-crack / icy impact (~0.3 s): hit.awk, a touch of saturation and room.
. "$(dirname "$(readlink -f "$0")")/_common.sh"
synth_awk "$HERE/hit.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" overdrive 4 10 highpass 120 reverb 15 50 20 channels 1 \
  trim 0 0.3 fade t 0 0.3 0.08
finish_wav "$TMP/shaped.wav"
