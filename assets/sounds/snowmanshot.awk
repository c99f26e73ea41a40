# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Snowman throws a sugar stick: a bright swish, 0.4 s.  Noise through two gentle
# (low-Q) state-variable band-pass filters, a body band and an air band, whose
# centres sweep up as the arm swings through and fall away as the stick flies off.
# Bright and long-breathed on purpose: a big wave's throws pile up on each
# other, and a swish that fills its 0.4 s and sits where the ear is keenest is
# loud enough at a low peak.
BEGIN {
  N = int(0.40 * SR + 0.5); SEED = 777
  l1 = 0; b1 = 0; l2 = 0; b2 = 0
  TP = 0.14                              # the moment the arm is fastest
  for (i = 0; i < N; i++) {
    t = i / SR
    x = t / TP
    # centre of the body band: 600 Hz -> 1.8 kHz at TP -> ~1 kHz
    fc = (x < 1) ? 600 + 1200 * x * x : 1000 + 800 * exp(-(t - TP) / 0.1)
    n = noise()
    # body band (Chamberlin SVF, damping 1.1 = broad and soft)
    f1 = 2 * sin(PI * fc / SR)
    l1 += f1 * b1; h1 = n - l1 - 1.1 * b1; b1 += f1 * h1
    # air band, 2.6x higher and broader still
    f2 = 2 * sin(PI * 2.6 * fc / SR)
    l2 += f2 * b2; h2 = n - l2 - 1.4 * b2; b2 += f2 * h2
    # swell up to TP, then a smooth fall; the air band is shorter than the body
    env  = (x < 1) ? x * x * (3 - 2 * x) : exp(-(t - TP) / 0.16)
    aenv = (x < 1) ? x * x * x : exp(-(t - TP) / 0.112)
    S[i] = env * b1 + 0.9 * aenv * b2
  }
  tame(N, 4)
  emit(N)
}
