#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Builds Vintrel for 64-bit Windows on Debian 12: installs what is missing, cross-builds the libraries
# from Debian's source packages into a prefix outside the clone that later runs reuse (see
# build-windows-dependencies.sh), then the game in build-windows/, and makes the player's zip there,
# build-windows/vintrel-<version>-windows-x86_64.zip. Extra arguments go to CMake:
# -DVINTREL_BUILD_TESTS=ON cross-builds the tests too.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
# The same zip whoever builds it: see the end.
umask 022
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(scripts/changelog.sh epoch)}
scripts/install-dependencies.sh --windows
prefix=$(scripts/build-windows-dependencies.sh)

# ctest runs the cross-built tests under Wine. The toolchain file counts only when the folder is first
# configured: CMake is not to warn that it went unused later.
cmake -S . -B build-windows -G Ninja --no-warn-unused-cli \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake -DVINTREL_WINDOWS_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DVINTREL_BUILD_TESTS=OFF "$@" > /dev/null
nice -n 10 cmake --build build-windows --parallel 2
(cd build-windows && cpack > /dev/null)
# cpack stores the members in the order the file system lists them, with the times of the build:
# sorted, with the release's date, the zip is the same wherever it is made.
zip=build-windows/vintrel-$(scripts/changelog.sh version)-windows-x86_64.zip
strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" "$zip"
echo "Made $zip"
