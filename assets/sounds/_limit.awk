# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Gain and a look-ahead peak limiter for the last step of every sound, on sox ".dat" text (any
# number of channels, limited together). Give the file twice: the first reading finds the peaks,
# the second writes the sound, so that a long track needs no more memory than its peaks.
# -v gain=DB     : gain applied first
# -v ceiling=DB  : no sample comes out above this, in dBFS
# The gain the limiter takes is smooth: it falls over 1.5 ms ahead of a peak and comes back over
# 40 ms after it, so a transient is held down without the crackle a clipper would give it.
BEGIN {
  g = 10 ^ (gain / 20); c = 10 ^ (ceiling / 20)
  attack = 20 / (0.0015 * 44100)   # dB per sample, backwards from a peak
  release = 20 / (0.040 * 44100)   # dB per sample, after it
  peaks = 0; deepest = 0; first = 0; frame = 0; back = 0
}
# the gain (dB, under 0) frame $0 needs on its own, 0 if none
function need(   i, a, m) {
  m = 0
  for (i = 2; i <= NF; i++) { a = $i < 0 ? -$i : $i; if (a > m) m = a }
  m *= g
  return m > c ? 20 * log(c / m) / log(10) : 0
}
FNR == 1 { reading++; frame = 0 }
/^;/ { if (reading == 2) print; next }
reading == 1 {
  n = need()
  if (n < 0) { at[peaks] = frame; depth[peaks++] = n; if (n < deepest) deepest = n }
  frame++
  next
}
{
  # falling ahead of the peaks to come: those close enough for their ramp to reach this frame
  while (first < peaks && at[first] < frame) first++
  ahead = 0
  for (k = first; k < peaks && (at[k] - frame) * attack < -deepest; k++) {
    v = depth[k] + (at[k] - frame) * attack
    if (v < ahead) ahead = v
  }
  # coming back after the peaks gone by (this frame's own need included)
  back += release
  if (back > 0) back = 0
  n = need()
  if (n < back) back = n
  level = back < ahead ? back : ahead
  scale = g * 10 ^ (level / 20)
  line = $1
  for (i = 2; i <= NF; i++) {
    y = $i * scale
    # rounding must not lift a sample over the ceiling either
    if (y > c) y = c; else if (y < -c) y = -c
    line = line sprintf(" %.8f", y)
  }
  print line
  frame++
}
