# Cannon shot: falling sine "thump" + lowpassed blast noise + short crack.
BEGIN {
  N = int(0.55 * SR); ph = 0; lp = 0; lp2 = 0; SEED = 4242
  for (i = 0; i < N; i++) {
    t = i / SR
    # body: pitch falls from ~150 Hz to ~42 Hz
    f = 42 + 110 * exp(-t / 0.045)
    ph += TWOPI * f / SR
    body = sin(ph) * (1 - exp(-t / 0.0015)) * exp(-t / 0.13)
    # blast noise through a one-pole lowpass whose cutoff closes over time
    fc = 300 + 5000 * exp(-t / 0.03)
    a = 1 - exp(-TWOPI * fc / SR)
    lp += a * (noise() - lp); lp2 += a * (lp - lp2)
    blast = lp2 * (exp(-t / 0.06) + 0.25 * exp(-t / 0.22)) * 2.2
    # crack: the first few ms of bright noise
    crack = noise() * exp(-t / 0.004) * 0.5
    S[i] = body + blast + crack
  }
  emit(N)
}
