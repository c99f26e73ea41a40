# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Sled bounce: a short springy "boing", 0.35 s.  A round tone that jumps in high,
# drops onto 196 Hz (G3) and wobbles round it like a plucked spring (17 Hz,
# dying away), a quick falling "sproing" chirp of the spring's coils at the
# start, and a soft thud of the runners touching down.  The tone rings on for a
# while and the thud is kept soft, so the boing carries at a modest peak.
BEGIN {
  N = int(0.35 * SR + 0.5); SEED = 31337; ph = 0; cph = 0
  for (i = 0; i < N; i++) {
    t = i / SR
    # spring tone: starts ~1.7x higher, settles on 196 Hz, wobble +-18% decaying
    wob = sin(TWOPI * 17 * t) * exp(-t / 0.13)
    f = 196 * (1 + 0.7 * exp(-t / 0.018)) * (1 + 0.18 * wob)
    ph += TWOPI * f / SR
    env = (1 - exp(-t / 0.0015)) * exp(-t / 0.16) * (1 + 0.25 * wob)
    boing = env * (sin(ph) + 0.4 * sin(2 * ph + 0.3) + 0.15 * sin(3 * ph + 0.5) + 0.05 * sin(4 * ph))
    # coil chirp: 2.4 kHz falling to 500 Hz within ~30 ms
    fcp = 500 + 1900 * exp(-t / 0.012)
    cph += TWOPI * fcp / SR
    chirp = 0.4 * sin(cph) * (1 - exp(-t / 0.0007)) * exp(-t / 0.02)
    # thud: 80 Hz bump with a tick of noise
    thud = 0.35 * sin(TWOPI * 80 * t) * (1 - exp(-t / 0.001)) * exp(-t / 0.03) + 0.15 * noise() * exp(-t / 0.003)
    S[i] = boing + chirp + thud
  }
  emit(N)
}
