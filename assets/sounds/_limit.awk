# Gain and a look-ahead peak limiter for the last step of every effect, on sox ".dat" text (mono).
# -v gain=DB     : gain applied first
# -v ceiling=DB  : no sample comes out above this, in dBFS
# The gain the limiter takes is smooth: it falls over 1.5 ms ahead of a peak and comes back over
# 40 ms after it, so a transient is held down without the crackle a clipper would give it.
BEGIN {
  g = 10 ^ (gain / 20); c = 10 ^ (ceiling / 20); n = 0; h = 0
  attack = 20 / (0.0015 * 44100)   # dB per sample, backwards from a peak
  release = 20 / (0.040 * 44100)   # dB per sample, after it
}
/^;/ { header[h++] = $0; next }
{ t[n] = $1; x[n] = $2 * g; n++ }
END {
  for (i = 0; i < h; i++) print header[i]
  # the gain each sample needs on its own (dB, 0 or less), then ramps either side of it
  for (i = 0; i < n; i++) {
    a = x[i] < 0 ? -x[i] : x[i]
    need[i] = a > c ? 20 * log(c / a) / log(10) : 0
  }
  for (i = n - 2; i >= 0; i--) if (need[i + 1] + attack < need[i]) need[i] = need[i + 1] + attack
  for (i = 1; i < n; i++) if (need[i - 1] + release < need[i]) need[i] = need[i - 1] + release
  for (i = 0; i < n; i++) {
    y = x[i] * 10 ^ (need[i] / 20)
    # rounding must not lift a sample over the ceiling either
    if (y > c) y = c; else if (y < -c) y = -c
    printf "%s %.8f\n", t[i], y
  }
}
