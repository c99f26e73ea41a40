# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Loudness as a listener hears it (EBU R 128, measured by ffmpeg's ebur128 filter), shared by the
# generators, which level each sound with it, and by check-levels.sh, which checks the results.

# loudness FILE: prints "INTEGRATED MAX_MOMENTARY MEDIAN_MOMENTARY TRUE_PEAK" (LUFS, LUFS, LUFS,
# dBFS). Momentary loudness is that of a 400 ms window, every 100 ms; the file is followed by half
# a second of silence, so that an effect shorter than a window is heard whole in one of them.
loudness() {
  ffmpeg -nostdin -hide_banner -nostats -i "$1" -af apad=pad_dur=0.5,ebur128=peak=true -f null - 2>&1 |
    awk '
      # ffmpeg gives -120.7 until the first window is full, and nan or -inf in silence
      / t: / && match($0, /M: *-?[0-9.]+ /) {
        v = substr($0, RSTART + 2, RLENGTH - 3) + 0
        if (v > -120) m[n++] = v
      }
      /^ *I: /    { integrated = $2 }
      /^ *Peak: / { peak = $2 }
      END {
        if (n == 0 || integrated == "" || peak == "") { print "no loudness measured" > "/dev/stderr"; exit 1 }
        # insertion sort: a few hundred values at most
        for (i = 1; i < n; i++) { v = m[i]; for (j = i - 1; j >= 0 && m[j] > v; j--) m[j + 1] = m[j]; m[j + 1] = v }
        median = n % 2 ? m[(n - 1) / 2] : (m[n / 2 - 1] + m[n / 2]) / 2
        printf "%.2f %.2f %.2f %.2f\n", integrated, m[n - 1], median, peak
      }'
}
