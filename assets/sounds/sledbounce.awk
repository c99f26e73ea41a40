# Sled bounce: a springy "boing" (wobbling pitch that settles) with a light
# sleigh-bell jingle on the bump.
function bell(t, f0,   s, k) {   # one small jingle bell: inharmonic partials, fast decay
  if (t < 0) return 0
  s = 0
  for (k = 1; k <= 4; k++) s += sin(TWOPI * f0 * R[k] * t + k) * exp(-t / (0.05 / k)) / k
  return s * (1 - exp(-t / 0.0005))
}
BEGIN {
  N = int(0.34 * SR); SEED = 31337; ph = 0; hp = 0; prev = 0
  R[1] = 1; R[2] = 1.47; R[3] = 2.09; R[4] = 2.56
  for (i = 0; i < N; i++) {
    t = i / SR
    # spring: starts high, drops to 196 Hz, with a decaying 16 Hz wobble
    f = 196 * (1 + 0.6 * exp(-t / 0.025)) * (1 + 0.14 * sin(TWOPI * 16 * t) * exp(-t / 0.12))
    ph += TWOPI * f / SR
    env = (1 - exp(-t / 0.002)) * exp(-t / 0.09)
    boing = env * (sin(ph) + 0.35 * sin(2 * ph) + 0.12 * sin(3 * ph))
    # thud of the bump
    thud = sin(TWOPI * 70 * t) * exp(-t / 0.03) * 0.6
    # jingle: three little bells shaken, with a hiss of metal
    n = noise(); hp = 0.6 * (hp + n - prev); prev = n
    jing = 0.22 * (bell(t, 3100) + 0.8 * bell(t - 0.032, 3650) + 0.6 * bell(t - 0.071, 2870)) \
         + 0.1 * hp * (exp(-t / 0.02) + 0.6 * exp(-((t - 0.035) ^ 2) / 0.0003))
    S[i] = boing + thud + jing
  }
  emit(N)
}
