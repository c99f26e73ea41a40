#!/usr/bin/env bash
# Listens to the real game: OpenAL Soft's wave-file backend writes everything the game plays into a
# WAV file (16-bit stereo, 44.1 kHz) instead of a sound card. Two games of a minute each:
#  - left alone: from 1 s to 60 s after the first sound (the intro, or the snowmen's first throws),
#    the sound never drops under -60 dBFS for more than 20 ms; the intro hands over to the loop at
#    27.5 s, within that minute;
#  - with Up held (the cannon fires every 25 steps), W held (the sled flies from its start into the
#    top border, rebounds and stays pressed against it) and the snowmen of the first waves throwing,
#    all of a wave at once as it begins: no sample at or above -0.1 dBFS, although OpenAL adds up
#    whatever plays at once.
# It prints what it measured: the longest silence, how late the loop started (the game starts it on
# a step, and the steps of a slowly drawn game come in bursts, one frame apart), the peaks and the
# loudness of each capture. Silence and peaks are measured with sox, loudness with ffmpeg's ebur128.
# Usage: sound-capture.sh GAME ASSETS
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/lib.sh"
run_inside_xvfb 1920x1080 "$0" "$@"

game=$1
assets=$2
make_work_folder "$assets"

rate=44100
# -60 dBFS and -0.1 dBFS in 16-bit sample values
quiet=$(awk 'BEGIN { printf "%d", 32768 * 10 ^ (-60 / 20) + 0.5 }')
loud=$(awk 'BEGIN { v = 32768 * 10 ^ (-0.1 / 20); printf "%d", v == int(v) ? v : int(v) + 1 }')

# listen NAME SECONDS [KEY...]: plays a game for SECONDS after its first frame, with every KEY held
# from then on, while OpenAL Soft writes what it plays into $work/NAME.wav.
listen() {
  local name=$1 seconds=$2 key
  shift 2
  cat > "$work/$name.conf" <<EOF
drivers=wave
sample-type=int16
channels=stereo
frequency=$rate

[wave]
file=$work/$name.wav
EOF
  # ALSOFT_DRIVERS as well: it overrides the configuration's list of drivers.
  export ALSOFT_CONF=$work/$name.conf ALSOFT_DRIVERS=wave
  start_game "$game"
  for key in "$@"; do xdotool keydown "$key"; done
  sleep "$seconds"
  require_game_running
  for key in "$@"; do xdotool keyup "$key"; done
  quit_game
  # The backend completes the file's header when the game closes its audio device.
  if ! soxi "$work/$name.wav" > /dev/null 2>&1; then
    fail "$name: no readable capture in $work/$name.wav"
    finish
  fi
}

# frames FILE [SOX EFFECTS...]: the 16-bit samples of FILE, one frame a line.
frames() {
  local file=$1
  shift
  sox "$file" -t s16 - "$@" | od -An -v -td2 -w"$(($(soxi -c "$file") * 2))"
}

# mono FILE RATE [SOX EFFECTS...]: the 16-bit samples of FILE mixed to one channel at RATE, one a line.
mono() {
  local file=$1 to=$2
  shift 2
  sox "$file" -t s16 -c 1 -r "$to" - "$@" | od -An -v -td2 -w2
}

# first_sound FILE: the time (s) of the first frame in which a channel reaches -60 dBFS.
first_sound() {
  frames "$1" | awk -v quiet="$quiet" -v rate="$rate" '
    # read to the end: stopping early would break the pipe
    !found { for (i = 1; i <= NF; i++) if ($i >= quiet || -$i >= quiet) found = NR }
    END { if (found) printf "%.5f\n", (found - 1) / rate; else print "none" }'
}

# silences FILE FROM TO: prints "LONGEST_MS AT COUNT": the longest stretch between FROM and TO s in
# which both channels stay under -60 dBFS, where it starts (s), and how many such stretches last
# more than 20 ms.
silences() {
  frames "$1" trim "$2" "=$3" | awk -v quiet="$quiet" -v rate="$rate" -v from="$2" '
    {
      a = $1 < 0 ? -$1 : $1; b = $2 < 0 ? -$2 : $2
      if (a < quiet && b < quiet) { if (!run) start = NR - 1; run++; next }
      stretch()
    }
    END { stretch(); printf "%.1f %.3f %d\n", longest * 1000 / rate, from + at / rate, long }
    function stretch() {
      if (run > longest) { longest = run; at = start }
      if (run * 1000 / rate > 20) long++
      run = 0
    }'
}

# find_in CAPTURE FILE AT LENGTH FROM TO: where (s in CAPTURE) the LENGTH s of FILE from AT s sound,
# looked for from FROM to TO s: the best normalised cross-correlation of the two, both mixed to mono
# and at a twentieth of the sample rate (to 0.45 ms, plenty for timings in milliseconds). Prints
# "TIME MATCH"; a MATCH near 1 is the track alone, lower with effects over it, near 0 no match.
find_in() {
  local capture=$1 file=$2 at=$3 length=$4 from=$5 to=$6 low=$((rate / 20))
  awk -v low="$low" -v from="$from" '
    NR == FNR { template[m++] = $1; energy += $1 * $1; next }
    { signal[n++] = $1 }
    END {
      best = -2
      for (lag = 0; lag + m <= n; lag++) {
        dot = 0; e = 0
        for (k = 0; k < m; k++) { v = signal[lag + k]; dot += template[k] * v; e += v * v }
        if (e > 0 && dot / sqrt(e * energy) > best) { best = dot / sqrt(e * energy); found = lag }
      }
      printf "%.5f %.3f\n", from + found / low, best
    }' <(mono "$file" "$low" trim "$at" "$length") \
       <(mono "$capture" "$low" trim "$from" "=$(awk -v t="$to" -v l="$length" 'BEGIN { print t + l }')")
}

# loop_lateness CAPTURE MUSIC_START: prints "MS END START INTRO_MATCH LOOP_MATCH": how many ms after
# the intro's music ends the loop starts in CAPTURE, when the intro ends and the loop starts (s), and how
# well each matched. Found by their last and first second, since effects may sound over either:
# the snowmen throw as the game starts, and every 3 to 4 s after.
loop_lateness() {
  local capture=$1 start=$2 intro_match intro_end loop loop_match
  # The intro's music, without the tail it rings on with: the game's 1651 steps.
  local intro_length=27.515566
  # The music starts with the intro's first note, 0.14 s into it, or earlier with the first throws.
  read -r intro_end intro_match < <(find_in "$capture" "$assets/Sound/intro1.ogg" \
    "$(awk -v l="$intro_length" 'BEGIN { print l - 1 }')" 0.99 \
    "$(awk -v s="$start" -v l="$intro_length" 'BEGIN { print s + l - 1.4 }')" \
    "$(awk -v s="$start" -v l="$intro_length" 'BEGIN { print s + l - 0.9 }')")
  intro_end=$(awk -v t="$intro_end" 'BEGIN { printf "%.5f", t + 1 }')
  read -r loop loop_match < <(find_in "$capture" "$assets/Sound/loop1.ogg" 0 1 \
    "$(awk -v e="$intro_end" 'BEGIN { print e - 0.1 }')" "$(awk -v e="$intro_end" 'BEGIN { print e + 0.4 }')")
  awk -v e="$intro_end" -v l="$loop" -v im="$intro_match" -v lm="$loop_match" \
    'BEGIN { printf "%.1f %.3f %.3f %s %s\n", (l - e) * 1000, e, l, im, lm }'
}

# peaks CAPTURE: prints "PEAK_DB COUNT FIRST": the highest sample in dBFS (sox), the number of
# samples at or above -0.1 dBFS and when the first of them comes (s, or "-").
peaks() {
  local peak
  peak=$(sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  frames "$1" | awk -v loud="$loud" -v rate="$rate" -v peak="$peak" '
    { for (i = 1; i <= NF; i++) if ($i >= loud || -$i >= loud) { if (!count++) first = (NR - 1) / rate } }
    END { printf "%s %d %s\n", peak, count, count ? sprintf("%.3f", first) : "-" }'
}

# loudness CAPTURE: "INTEGRATED MAX_MOMENTARY" in LUFS, from ffmpeg's ebur128 filter.
loudness() {
  ffmpeg -nostdin -hide_banner -nostats -i "$1" -af ebur128 -f null - 2>&1 |
    awk '/ t: / && match($0, /M: *-?[0-9.]+ /) { m = substr($0, RSTART + 2, RLENGTH - 3) + 0; if (m > max || max == "") max = m }
         /^ *I: / { i = $2 }
         END { print i, max }'
}

# --- Left alone: the music plays on without a gap, across the intro's join to the loop.
listen idle 62
length=$(soxi -D "$work/idle.wav")
start=$(first_sound "$work/idle.wav")
if [[ $start == none ]]; then
  fail "left alone: the capture of $length s is silent"
else
  echo "left alone: a capture of $length s; the first sound at $start s"
  end=$(awk -v s="$start" 'BEGIN { print s + 60 }')
  if is_below "$length" "$end"; then
    fail "left alone: the capture ends at $length s, before 60 s after the first sound ($end s)"
    end=$length
  fi
  read -r longest at count < <(silences "$work/idle.wav" "$(awk -v s="$start" 'BEGIN { print s + 1 }')" "$end")
  echo "left alone: the longest silence (under -60 dBFS) from 1 s after the first sound to $end s lasts $longest ms$(is_below 0 "$longest" && echo ", from $at s"); $count last over 20 ms"
  is_at_least 20 "$longest" || fail "left alone: $longest ms of silence at $at s ($count stretches over 20 ms)"
  read -r late intro_end loop_start intro_match loop_match < <(loop_lateness "$work/idle.wav" "$start")
  echo "left alone: the intro ends at $intro_end s (match $intro_match), the loop starts at $loop_start s (match $loop_match): $late ms after the intro's end"
  read -r peak count first < <(peaks "$work/idle.wav")
  read -r integrated loudest < <(loudness "$work/idle.wav")
  echo "left alone: peak $peak dBFS, $count samples at or above -0.1 dBFS; $integrated LUFS integrated, $loudest LUFS at the loudest 400 ms"
fi

# --- Everything at once: the cannon, the sled against the border and the snowmen's throws.
listen busy 62 Up W
length=$(soxi -D "$work/busy.wav")
read -r peak count first < <(peaks "$work/busy.wav")
read -r integrated loudest < <(loudness "$work/busy.wav")
echo "cannon, sled and snowmen: a capture of $length s; peak $peak dBFS, $count samples at or above -0.1 dBFS (the first at $first s); $integrated LUFS integrated, $loudest LUFS at the loudest 400 ms"
is_at_least "$length" 60 || fail "cannon, sled and snowmen: the capture lasts only $length s"
[[ $count -eq 0 ]] || fail "cannon, sled and snowmen: $count samples at or above -0.1 dBFS, the first at $first s (peak $peak dBFS)"

finish
