# Alarm: a quick two-tone bell warning ("ding-dong"), 0.25 s, so it can
# repeat 4 times a second.  Soft attack, few harmonics: clear but not grating.
function tone(t, f,   s) {
  if (t < 0) return 0
  s = sin(TWOPI * f * t) + 0.3 * sin(TWOPI * 2 * f * t) * exp(-t / 0.04) \
    + 0.12 * sin(TWOPI * 2.76 * f * t) * exp(-t / 0.025) + 0.06 * sin(TWOPI * 3 * f * t)
  return s * (1 - exp(-t / 0.003)) * exp(-t / 0.075)
}
BEGIN {
  N = int(0.25 * SR)
  for (i = 0; i < N; i++) {
    t = i / SR
    S[i] = tone(t, 1046.5) + 0.95 * tone(t - 0.125, 784)   # C6 then G5
  }
  emit(N)
}
