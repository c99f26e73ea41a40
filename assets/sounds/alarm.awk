# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Alarm: one urgent "bee-baa" beep pair, D6 then A5, 0.245 s.  The game restarts
# this sound every 0.25 s while the sled is in danger, which makes a steady,
# crisp "hi-lo-hi-lo" at 8 beeps a second.  Each copy has died away before the
# next begins, so copies never add up: the alarm sounds as loud whatever the
# audio mixer's period, which decides the sample each copy starts on.
function beep(t, f, len,   s, env) {
  if (t < 0 || t > len + 0.05) return 0
  # band-limited square-ish tone (odd harmonics, softened) with a hint of 2nd harmonic
  s = sin(TWOPI * f * t) + 0.28 * sin(TWOPI * 3 * f * t) + 0.1 * sin(TWOPI * 5 * f * t) \
    + 0.08 * sin(TWOPI * 2 * f * t)
  # 1.5 ms attack, flat hold, 10 ms exponential release: crisp edges, no clicks
  env = 1 - exp(-t / 0.0015)
  if (t > len) env *= exp(-(t - len) / 0.010)
  return s * env
}
BEGIN {
  N = int(0.245 * SR + 0.5)
  HI = 1176; LO = 880        # D6 and A5
  LEN = 0.07                 # beep hold time
  for (i = 0; i < N; i++) {
    t = i / SR
    S[i] = beep(t, HI, LEN) + 0.92 * beep(t - 0.125, LO, LEN)
  }
  emit(N)
}
