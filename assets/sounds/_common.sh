# Shared helpers for the Vintrel sound generators (sourced by <stem>.sh).
# Every script: one argument = absolute output path.
set -euo pipefail
export LC_ALL=C
HERE="$(dirname "$(readlink -f "$0")")"
if [ "$#" -ne 1 ]; then echo "usage: $0 /abs/path/output" >&2; exit 2; fi
OUT="$1"
mkdir -p "$(dirname "$OUT")"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
SOX="sox -R -V1"
SF2="/usr/share/sounds/sf2/FluidR3_GM.sf2"

# finish_wav IN : mono 16-bit 44.1 kHz WAV, peak -3 dBFS, written to $OUT
finish_wav() {
  $SOX "$1" -r 44100 -c 1 -b 16 -e signed-integer "$TMP/final.wav" gain -n -3
  mv -f "$TMP/final.wav" "$OUT"
}
# finish_ogg IN PEAK_DB SERIAL [CHANNELS]: Vorbis q5, fixed serial
finish_ogg() {
  local ch="${4:-2}"
  $SOX "$1" -r 44100 -c "$ch" -b 16 -e signed-integer "$TMP/final.wav" gain -n "$2"
  oggenc -Q -q 5 --serial "$3" -o "$TMP/final.ogg" "$TMP/final.wav"
  mv -f "$TMP/final.ogg" "$OUT"
}
# synth_awk PROGRAM.awk OUT.wav : run an awk synthesis program (with _synth.awk) to a float WAV
synth_awk() {
  mawk -f "$HERE/_synth.awk" -f "$1" > "$TMP/synth.dat"
  $SOX "$TMP/synth.dat" -e floating-point -b 32 "$2"
}
