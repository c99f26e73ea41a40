# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Tiny deterministic synthesis helpers for the effect generators (mawk/POSIX awk).
# Each effect program fills S[0..N-1] and calls emit(N); sox reads the .dat text.
BEGIN { SR = 44100; PI = 3.14159265358979; TWOPI = 2 * PI; SEED = 12345 }
# Park-Miller LCG: exact in doubles, so identical on every run.
function rnd() { SEED = (SEED * 16807) % 2147483647; return SEED / 2147483647 }
function noise() { return 2 * rnd() - 1 }
function clampf(x, lo, hi) { return x < lo ? lo : (x > hi ? hi : x) }
# tame(n, c): soft-limit S[0..n-1] so that no sample rises much above c times
# the RMS (noise bursts have a few stray peaks; rounding them off lets the
# effect sit at the same loudness as the others without exceeding its peak).
function tame(n, c,   i, r, y, a) {
  r = 0
  for (i = 0; i < n; i++) r += S[i] * S[i]
  r = sqrt(r / n); if (r == 0) return
  for (i = 0; i < n; i++) {
    y = S[i] / (c * r); a = y < 0 ? -y : y
    S[i] = c * r * y / (1 + a ^ 4) ^ 0.25
  }
}
# write S[0..n-1] scaled to peak 0.5 as sox ".dat" text (headroom for the sox filters)
function emit(n,   i, m, a) {
  m = 0
  for (i = 0; i < n; i++) { a = S[i] < 0 ? -S[i] : S[i]; if (a > m) m = a }
  if (m == 0) m = 1
  print "; Sample Rate " SR
  print "; Channels 1"
  for (i = 0; i < n; i++) printf "0 %.6f\n", 0.5 * S[i] / m
}
