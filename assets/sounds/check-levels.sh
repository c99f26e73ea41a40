#!/bin/bash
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
  rule "$file is ${integrated[$file]} LUFS integrated, not -22 +- 1" \
    "${integrated[$file]} >= -23 && ${integrated[$file]} <= -21"
  rule "$file has a true peak of ${true_peak[$file]} dBFS, not under -3" "${true_peak[$file]} < -3"
done

# Every effect clearly above the music as the player hears it: its loudest 400 ms at least 4 LU over
# the music's median 400 ms (of the busier track). OpenAL Soft plays the stereo music as it is but a
# mono effect at 0.5956 on each of two channels (measured in a capture of the game's sound player):
# 1.5 LU under the file's own loudness.
mono_in_play=-1.5
reference=$(awk -v a="${median[intro1.ogg]}" -v b="${median[loop1.ogg]}" 'BEGIN { print (a > b ? a : b) }')
for file in "${effects[@]}"; do
  rule "$file at ${loudest[$file]} LUFS ($mono_in_play in play) is less than 4 LU over the music's $reference" \
    "${loudest[$file]} + $mono_in_play >= $reference + 4"
  # two effects at once stay under full scale even where their peaks meet
  rule "$file peaks at ${peak[$file]} dBFS, over -6" "${peak[$file]} <= -6"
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
# While the sled is in danger up to 1.75 times one alarm's peak sounds at once (its copies in unison).
rule "the alarm's copies in unison peak at ${peak[alarm.ogg]} + 4.86 dBFS, over -3" \
  "${peak[alarm.ogg]} + 20 * log(1.75) / log(10) <= -3"

if [ "$broken" -gt 0 ]; then
  echo "$broken level rule(s) broken" >&2
  exit 1
fi
echo "all level rules hold"
