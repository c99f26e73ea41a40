#!/bin/bash
# Snowman throwing a sugar stick (0.4 s): a soft, swept band-pass whoosh (snowmanshot.awk).
. "$(dirname "$(readlink -f "$0")")/_lib.bash"
synth_awk "$HERE/snowmanshot.awk" "$TMP/raw.wav"
$SOX "$TMP/raw.wav" "$TMP/shaped.wav" highpass 150 lowpass 5000 lowpass 5000 reverb 20 60 20 channels 1 \
  fade t 0 0.4 0.08
finish_wav "$TMP/shaped.wav"
