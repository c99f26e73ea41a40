# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Rounds off the peaks of a sound already shaped by sox (sox ".dat" text, mono, with _synth.awk):
# -v c=C soft-limits it to about C times its RMS. For noisy sounds, whose filtered and reverberated
# peaks stand far above their body: the ear hears no difference, the mix gets the headroom.
BEGIN { n = 0 }
/^;/ { next }
{ S[n++] = $2 }
END { tame(n, c); emit(n) }
