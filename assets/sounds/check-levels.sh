#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Checks the levels of the generated sounds against each other and against the music, as measured:
# loudness with ffmpeg's ebur128 filter, sample peaks with sox. Prints what it measured and every
# rule broken, and fails if any is. The build runs it whenever a sound is made again.
# Usage: check-levels.sh SOUND_FOLDER
set -euo pipefail
export LC_ALL=C
if [ "$#" -ne 1 ]; then echo "usage: $0 SOUND_FOLDER" >&2; exit 2; fi
. "$(dirname "$(readlink -f "$0")")/_loudness.bash"
folder=$1
music=(intro1.ogg loop1.ogg)
effects=(alarm.ogg canonshot.wav snowmanshot.wav sledbounce.wav hit.wav)

declare -A integrated loudest median true_peak peak
printf '%-16s %10s %13s %12s %10s %12s\n' file "I (LUFS)" "max M (LUFS)" "median M" "true peak" "sample peak"
for file in "${music[@]}" "${effects[@]}"; do
  read -r "integrated[$file]" "loudest[$file]" "median[$file]" "true_peak[$file]" < <(loudness "$folder/$file")
  peak[$file]=$(sox "$folder/$file" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  printf '%-16s %10s %13s %12s %10s %12s\n' "$file" "${integrated[$file]}" "${loudest[$file]}" \
    "${median[$file]}" "${true_peak[$file]}" "${peak[$file]}"
done

broken=0
# rule DESCRIPTION AWK_CONDITION : the condition, on numbers only, must hold
rule() {
  if ! awk "BEGIN { exit !($2) }"; then
    echo "level rule broken: $1" >&2
    broken=$((broken + 1))
  fi
}

# The music: quiet enough to leave the effects room, and never near full scale.
for file in "${music[@]}"; do
  rule "$file is ${integrated[$file]} LUFS integrated, not -26 +- 1" \
    "${integrated[$file]} >= -27 && ${integrated[$file]} <= -25"
  rule "$file has a true peak of ${true_peak[$file]} dBFS, not under -7" "${true_peak[$file]} < -7"
done

# Every effect clearly above the music as the player hears it: its loudest 400 ms at least 4 LU over
# the music's median 400 ms (of the busier track). OpenAL Soft plays the stereo music as it is but a
# mono effect at 0.5956 on each of two channels (measured in captures of the game): 1.5 LU under
# the file's own loudness.
mono_in_play=-1.5
mono_gain=0.5956   # the same on its samples
reference=$(awk -v a="${median[intro1.ogg]}" -v b="${median[loop1.ogg]}" 'BEGIN { print (a > b ? a : b) }')
for file in "${effects[@]}"; do
  rule "$file at ${loudest[$file]} LUFS ($mono_in_play in play) is less than 4 LU over the music's $reference" \
    "${loudest[$file]} + $mono_in_play >= $reference + 4"
  rule "$file peaks at ${peak[$file]} dBFS, over -10" "${peak[$file]} <= -10"
done
# A hit, the wheel or its shield struck, is at least as loud as a shot of the cannon.
rule "hit.wav at ${loudest[hit.wav]} LUFS is softer than canonshot.wav at ${loudest[canonshot.wav]}" \
  "${loudest[hit.wav]} >= ${loudest[canonshot.wav]}"
# The sled's bounce, which only tells the player what they can already see, is the softest.
for file in "${effects[@]}"; do
  [ "$file" = sledbounce.wav ] && continue
  rule "sledbounce.wav at ${loudest[sledbounce.wav]} LUFS is not softer than $file at ${loudest[$file]}" \
    "${loudest[sledbounce.wav]} < ${loudest[$file]}"
done
# held_peak FILE STEPS: the sample peak (dBFS) of FILE restarted every STEPS game steps of 16666 us,
# every copy still ringing added sample for sample, as the game plays it when restarted for good.
held_peak() {
  sox "$1" -t dat - | awk -v every="$(awk -v s="$2" 'BEGIN { printf "%d", s * 0.016666 * 44100 + 0.5 }')" '
    !/^;/ { x[n++] = $2 }
    END {
      for (t = 0; t < every && t < n; t++) {
        v = 0
        for (i = t; i < n; i += every) v += x[i]
        if (v < 0) v = -v
        if (v > top) top = v
      }
      printf "%.2f\n", 20 * log(top) / log(10)
    }'
}

# While the sled is in danger the game restarts the alarm every 15 steps (0.25 s): each copy must have
# ended by then. Copies that rang on would add up by where the audio mixer starts each, which its
# period decides and which differs from one OpenAL Soft to another. A held cannon fires every 25
# steps, onto the loud first half of the last shot.
alarm_length=$(soxi -D "$folder/alarm.ogg")
cannon_held=$(held_peak "$folder/canonshot.wav" 25)
echo "alarm.ogg lasts $alarm_length s; canonshot.wav restarted every 25 steps peaks at $cannon_held dBFS"
rule "alarm.ogg lasts $alarm_length s, longer than the 0.25 s after which the game plays it again" \
  "$alarm_length <= 0.25"

# What one game step can start at once, each as played and every peak on the same sample (src/):
# a throw for each snowman whose pause runs out, which is every snowman of a wave in its first step
# (ceil(7n / 10) + 2 in wave n: five in waves 3 and 4) and any of earlier waves that throws then too;
# a hit for each sugar stick reaching the wheel or its shield; a bounce for each border the sled
# strikes, two in a corner; the alarm, a cannon shot and a music track. The game plays
# every sound it is asked for, and OpenAL Soft's 256 sources bound only how many play, not their sum.
# The headroom is made for the burst of the first four waves: their five throws on one sample over
# the alarm, a cannon shot and the music, a rule. A hit, two bounces and the held cannon's
# overlapping shots take the sum over full scale, and later or chance throws and hits have no count
# headroom could hold: no mix keeps every such sum under full scale, so that one is shown, and held
# to no rule. Only an output limiter holds it: Debian 12's OpenAL Soft 1.19, which mixes in integers,
# runs its own by default. OpenAL Soft 1.24 (Debian 13, the Windows zip) runs it by default only for
# integer output and mixes in float, and SFML 3's miniaudio has none: there such a sum clips.
as_played() { awk -v db="$1" -v copies="$2" -v gain="$3" 'BEGIN { print copies * gain * 10 ^ (db / 20) }'; }
sum() { awk 'BEGIN { for (i = 1; i < ARGC; i++) s += ARGV[i]; printf "%.3f", s }' "$@"; }
louder_track=$(awk -v a="${peak[intro1.ogg]}" -v b="${peak[loop1.ogg]}" 'BEGIN { print (a > b ? a : b) }')
throws=$(as_played "${peak[snowmanshot.wav]}" 5 $mono_gain)
alarm=$(as_played "${peak[alarm.ogg]}" 1 $mono_gain)
track=$(as_played "$louder_track" 1 1)
burst=$(sum "$throws" "$alarm" "$(as_played "${peak[canonshot.wav]}" 1 $mono_gain)" "$track")
echo "five throws in step, the alarm, a cannon shot and the music, peaks aligned: $burst of full scale"
rule "five throws in step, the alarm, a cannon shot and the music reach $burst of full scale" "$burst < 1"
whole=$(sum "$throws" "$alarm" "$(as_played "$cannon_held" 1 $mono_gain)" "$track" \
            "$(as_played "${peak[hit.wav]}" 1 $mono_gain)" "$(as_played "${peak[sledbounce.wav]}" 2 $mono_gain)")
echo "with a hit, two bounces and the cannon held: $whole of full scale, shown, not a rule: no" \
  "headroom holds what later waves and chance bring; only Debian 12's OpenAL Soft limits its output"

if [ "$broken" -gt 0 ]; then
  echo "$broken level rule(s) broken" >&2
  exit 1
fi
echo "all level rules hold"
