# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Cannon shot, 1.5 s: a sharp crack, a deep falling boom and a long low rumble.
#  crack : 6 ms of bright noise plus a short pressure spike (the muzzle report)
#  boom  : a sine thump falling from ~130 Hz to ~46 Hz, with some 2nd harmonic
#  blast : noise through a two-pole low-pass that closes from 5 kHz to 250 Hz
#  rumble: very low noise (under ~110 Hz) that rolls on and dies away within the second and a half
# The blast is long and strong and the boom and rumble modest: the ear weighs the
# blast's roar far above them, and they are all peak and little loudness.  Held,
# the cannon fires every 0.42 s, so each shot also lands on the rumble of the last.
BEGIN {
  N = int(1.5 * SR + 0.5); SEED = 4242
  ph = 0; lp = 0; lp2 = 0; r1 = 0; r2 = 0; r3 = 0; hp = 0; prev = 0
  ar = 1 - exp(-TWOPI * 110 / SR)   # rumble low-pass coefficient
  for (i = 0; i < N; i++) {
    t = i / SR
    n = noise()
    # crack: high-passed noise burst and a 1.5 ms spike, all over in ~15 ms
    hp = 0.7 * (hp + n - prev); prev = n
    crack = 0.9 * hp * exp(-t / 0.006) + 1.2 * exp(-t / 0.0015) * (t < 0.003 ? 1 : -0.4)
    # boom: pitch falls fast then settles, amplitude decays over ~0.3 s
    f = 46 + 84 * exp(-t / 0.06)
    ph += TWOPI * f / SR
    benv = (1 - exp(-t / 0.002)) * (0.6 * exp(-t / 0.18) + 0.4 * exp(-t / 0.6))
    boom = 0.8 * benv * (sin(ph) + 0.25 * sin(2 * ph))
    # blast: closing low-pass on fresh noise
    fc = 250 + 4800 * exp(-t / 0.025)
    a = 1 - exp(-TWOPI * fc / SR)
    lp += a * (noise() - lp); lp2 += a * (lp - lp2)
    blast = 4 * lp2 * (exp(-t / 0.08) + 0.3 * exp(-t / 0.25))
    # rumble: three-pole low-passed noise, slow swell and long decay, gently rolling
    r1 += ar * (noise() - r1); r2 += ar * (r1 - r2); r3 += ar * (r2 - r3)
    renv = (1 - exp(-t / 0.05)) * exp(-t / 0.35) * (1 + 0.25 * sin(TWOPI * 3.1 * t))
    rumble = 8 * r3 * renv
    S[i] = crack + boom + blast + rumble
  }
  tame(N, 3)
  emit(N)
}
