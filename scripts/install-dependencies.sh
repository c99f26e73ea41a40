#!/usr/bin/env bash
# Installs the Debian packages Vintrel needs and the machine lacks; does nothing when all are there.
# With --test it also installs what the tests and benchmarks need (test libraries, callgrind, a virtual X
# server, key injection).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config libsfml-dev libgl1-mesa-dri x11-utils      # building and running
  librsvg2-bin imagemagick fonts-dancingscript                                   # pictures and font
  sox libsox-fmt-all vorbis-tools abcmidi fluidsynth fluid-soundfont-gm ffmpeg # sounds and music
)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev valgrind libx11-dev xvfb xauth xdotool bsdextrautils)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ "$(id -u)" -ne 0 ]] && as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
