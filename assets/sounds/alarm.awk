# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Alarm: urgent high-low beeping, 1.4 s.  Three "bee-baa" pairs (D6 then A5),
# each pair quieter than the one before.  The game restarts this sound every
# 0.25 s while the sled is in danger, so the beeps sit on a 0.125 s grid: high
# beeps only ever start on multiples of 0.25 s, low beeps halfway between, and
# the two pitches are multiples of 4 Hz (a whole number of cycles in 0.25 s).
# Overlapping copies therefore stack in unison on the same slots instead of
# smearing into each other: a steady, crisp "hi-lo-hi-lo" at 8 beeps a second.
function beep(t, f, len,   s, env) {
  if (t < 0 || t > len + 0.12) return 0
  # band-limited square-ish tone (odd harmonics, softened) with a hint of 2nd harmonic
  s = sin(TWOPI * f * t) + 0.28 * sin(TWOPI * 3 * f * t) + 0.1 * sin(TWOPI * 5 * f * t) \
    + 0.08 * sin(TWOPI * 2 * f * t)
  # 1.5 ms attack, flat hold, 14 ms exponential release: crisp edges, no clicks
  env = 1 - exp(-t / 0.0015)
  if (t > len) env *= exp(-(t - len) / 0.014)
  return s * env
}
BEGIN {
  N = int(1.4 * SR + 0.5)
  HI = 1176; LO = 880        # D6 and A5 (both multiples of 4 Hz)
  LEN = 0.075                # beep hold time
  split("1 0.5 0.25", A, " ")   # pair levels: 0, -6, -12 dB
  for (i = 0; i < N; i++) {
    t = i / SR; s = 0
    for (p = 1; p <= 3; p++) {
      t0 = (p - 1) * 0.5
      s += A[p] * (beep(t - t0, HI, LEN) + 0.92 * beep(t - t0 - 0.125, LO, LEN))
    }
    S[i] = s
  }
  emit(N)
}
