#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Builds the Debian package of Vintrel on Debian 12: installs what is missing, builds the game and its
# assets in build-package/ for /usr, with the command in /usr/games as Debian wants games, and makes
# build-package/vintrel_<version>_<architecture>.deb. Install it with:
#   sudo apt install ./build-package/vintrel_*.deb
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
# The same package whoever builds it: its files' modes do not follow the builder's umask, and its
# archives carry the release's date (the changelog's) in place of the time of the build.
umask 022
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(scripts/changelog.sh epoch)}
scripts/install-dependencies.sh --package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DVINTREL_BUILD_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games > /dev/null
cmake --build build-package
rm -f build-package/vintrel_*.deb
(cd build-package && cpack -G DEB > /dev/null)
echo "Made $(ls build-package/vintrel_*.deb)"
