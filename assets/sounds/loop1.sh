#!/bin/bash
. "$(dirname "$(readlink -f "$0")")/_common.sh"
$SOX -n -r 44100 "$TMP/a.wav" synth 54.468 sine 330 fade q 0.5 54.468 0.5
finish_ogg "$TMP/a.wav" -1.5 1007
