# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Hit: a thud with a crunch, 0.35 s.
#  thud  : a low body blow, a sine falling from 150 Hz to 60 Hz, plus a dull knock
#          of low-passed noise
#  crunch: a burst of short gritty grains (band-passed noise ticks at random
#          moments and pitches), dense at first and thinning out over a quarter of
#          a second, like packed snow and sugar crushing under the impact
# The crunch is bright and long and the thud rings on a little, so the hit is
# the loudest effect without a tall peak: a short blow alone is mostly peak.
BEGIN {
  N = int(0.35 * SR + 0.5); SEED = 2024; ph = 0; k1 = 0; k2 = 0
  # crunch grains: start time, level, centre frequency, decay
  G = 0; tg = 0.002
  while (tg < 0.25) {
    G++; GT[G] = tg; GA[G] = (0.5 + 0.5 * rnd()) * exp(-tg / 0.12)
    GF[G] = 1500 + 4000 * rnd(); GD[G] = 0.0015 + 0.003 * rnd()
    tg += 0.0015 + 0.012 * rnd() * (tg / 0.25 + 0.3)
  }
  ak = 1 - exp(-TWOPI * 400 / SR)
  for (g = 1; g <= G; g++) { GL[g] = 0; GB[g] = 0 }
  for (i = 0; i < N; i++) {
    t = i / SR
    # thud
    f = 60 + 90 * exp(-t / 0.02)
    ph += TWOPI * f / SR
    thud = sin(ph) * (1 - exp(-t / 0.0008)) * exp(-t / 0.12)
    n = noise()
    k1 += ak * (n - k1); k2 += ak * (k1 - k2)
    knock = 3.5 * k2 * exp(-t / 0.018)
    # crunch: each grain is its own little resonant band-pass on noise
    cr = 0
    for (g = 1; g <= G; g++) {
      d = t - GT[g]
      if (d < 0 || d > 0.02) continue
      fs = 2 * sin(PI * GF[g] / SR)
      GL[g] += fs * GB[g]; h = noise() - GL[g] - 0.5 * GB[g]; GB[g] += fs * h
      cr += GA[g] * GB[g] * exp(-d / GD[g])
    }
    S[i] = thud + knock + 4 * cr
  }
  tame(N, 2.5)
  emit(N)
}
