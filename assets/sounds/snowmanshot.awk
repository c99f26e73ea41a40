# Snowman throws a sugar stick: a swish = noise through a resonant band-pass
# (state-variable filter) whose centre sweeps up and back down, with a swell envelope.
BEGIN {
  N = int(0.32 * SR); SEED = 777; low = 0; band = 0; q = 0.3
  for (i = 0; i < N; i++) {
    t = i / SR
    # centre frequency: 600 Hz -> ~3 kHz at 0.11 s -> 1.4 kHz
    x = t / 0.11
    fc = (x < 1) ? 600 + 2400 * x * x : 1400 + 1600 * exp(-(t - 0.11) / 0.07)
    fsv = 2 * sin(PI * fc / SR)
    # state-variable filter (Chamberlin)
    low += fsv * band
    high = noise() - low - q * band
    band += fsv * high
    # swell: rise to a peak at 0.11 s, then fall away
    env = (x < 1) ? x * x * (3 - 2 * x) : exp(-(t - 0.11) / 0.055)
    # a second, airy layer an octave up gives the "sh"
    S[i] = env * (band + 0.2 * high * exp(-((t - 0.11) ^ 2) / 0.002))
  }
  emit(N)
}
