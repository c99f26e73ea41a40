#!/bin/bash
. "$(dirname "$(readlink -f "$0")")/_common.sh"
$SOX -n -r 44100 "$TMP/a.wav" synth 27.2 sine 440 fade q 0.5 27.2 2
finish_ogg "$TMP/a.wav" -1.5 1006
