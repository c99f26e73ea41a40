# Sugar stick hits the wheel/shield: a crunchy candy crack (burst + crackles)
# over an icy, glassy ring and a small knock.
BEGIN {
  N = int(0.3 * SR); SEED = 2024
  # crackle times (s) and strengths: sugar breaking into bits
  nc = split("0 0.006 0.013 0.019 0.031 0.044 0.062 0.085", CT, " ")
  split("1 0.7 0.8 0.5 0.55 0.35 0.3 0.2", CA, " ")
  split("2310 3720 5180 6650 8090", F, " "); split("1 0.8 0.6 0.45 0.3", FA, " ")
  split("0.11 0.08 0.06 0.045 0.03", FD, " ")
  hp = 0; prev = 0
  for (i = 0; i < N; i++) {
    t = i / SR
    n = noise(); hp = 0.75 * (hp + n - prev); prev = n   # bright (high-passed) noise
    cr = 0
    for (c = 1; c <= nc; c++) { d = t - CT[c]; if (d >= 0 && d < 0.03) cr += CA[c] * exp(-d / 0.0035) }
    crack = hp * cr
    ring = 0
    for (k = 1; k <= 5; k++) ring += FA[k] * sin(TWOPI * F[k] * t + k * 0.7) * exp(-t / FD[k])
    ring *= 0.3 * (1 - exp(-t / 0.0008))
    knock = sin(TWOPI * (240 + 200 * exp(-t / 0.01)) * t) * exp(-t / 0.025) * 0.5
    S[i] = crack + ring + knock
  }
  emit(N)
}
