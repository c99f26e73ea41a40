#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages Vintrel needs and the machine lacks; does nothing when all are there.
# With --test it also installs what the tests and benchmarks need (test libraries, callgrind, a virtual X
# server, key injection); with --windows what the Windows build needs (MinGW-w64, Wine, the tools that
# fetch and unpack Debian's source packages, the icon and the zip); with --package what the Debian
# packages need (dpkg-source makes the source package, sbuild builds it in clean roots mmdebstrap makes,
# autopkgtest and piuparts test it).
# Any of them may be given together. With --list it installs nothing: it prints the packages, one a
# line.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=_as-root.bash
source "$(dirname "$(readlink -f "$0")")/_as-root.bash"

packages=(
  cmake ninja-build g++ pkg-config libsfml-dev libgl1-mesa-dri x11-utils      # building and running
  librsvg2-bin imagemagick fonts-dancingscript                                   # pictures and font
  sox libsox-fmt-all vorbis-tools abcmidi fluidsynth fluid-soundfont-gm ffmpeg # sounds and music
)
for option in "$@"; do
  case $option in
    --test)
      # reuse checks the licence information of every file; diffoscope shows how two releases differ.
      # PulseAudio records the game where SFML 3 plays through miniaudio (tests/audio/capture.sh);
      # bsdutils brings script, for the start-up tests' terminal: Essential on Debian 12 and 13 only.
      packages+=(libgtest-dev libgmock-dev libbenchmark-dev valgrind libx11-dev xvfb xauth xdotool bsdextrautils
                 bsdutils pulseaudio pulseaudio-utils reuse diffoscope-minimal) ;;
    --windows)
      # posix threads: the game's std::thread and std::mutex need them. dpkg-dev unpacks source packages,
      # icoutils makes and reads the icon, unzip and the X tools test the zip under Wine;
      # strip-nondeterminism sorts the zip and gives it the release's date.
      packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev icoutils unzip wine wine64
                 xvfb xauth xdotool strip-nondeterminism) ;;
    --package)
      # zstd packs and unpacks the clean roots sbuild builds in (and lintian, in them); autopkgtest
      # tests the installed package in a clean root, piuparts installs, upgrades and purges it in one.
      packages+=(dpkg-dev sbuild mmdebstrap uidmap zstd autopkgtest piuparts) ;;
    --list)
      list=yes ;;
    *)
      echo "unknown option $option" >&2
      exit 2 ;;
  esac
done

if [[ -n ${list:-} ]]; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing ${missing[*]}"
as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
