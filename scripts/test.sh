#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Installs what is missing, checks that every file says its licence (reuse lint), builds everything
# and runs every test (scripts/run-tests.sh: under a virtual X server and with OpenAL's silent
# output, so it needs neither a screen nor a sound card).
# Then builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and
# runs the unit, display, audio and end-to-end tests there too: any report of either fails the run.
# Extra arguments go to both ctest runs. Between the two, the Debian package (scripts/package.sh) is
# built and tested as a player installs it (tests/package/deb.sh), in a throwaway root: this
# machine's own packages stay as they are. Then the Windows build: cross-built
# (scripts/build-windows.sh) and tested under Wine (tests/windows/wine.sh). Last, the release:
# made twice from clean clones of the commit, each building the Windows libraries afresh in a
# prefix of its own, which must give the same files bit for bit, the libraries as well as the
# release (tests/release/rebuild.sh), and the same .deb as the one built here when the working tree
# is that commit.
# Run as a user, it asks for sudo once, here at the start, for the packages it installs and the
# package test's throwaway root.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/_as-root.bash
keep_sudo_fresh() {
  sudo -v
  while sleep 60; do sudo -n -v || exit; done &
  sudo_keeper=$!
}
is_root || keep_sudo_fresh
reports=$(mktemp -d)
trap 'rm -rf "$reports"; [[ -z ${sudo_keeper:-} ]] || kill "$sudo_keeper" 2> /dev/null || true' EXIT

scripts/install-dependencies.sh --test
reuse lint --quiet || { reuse lint; status=1; }
scripts/build.sh -DVINTREL_BUILD_TESTS=ON
scripts/run-tests.sh build "$@"

# The Debian package, built, then installed, started and purged in a throwaway root.
scripts/package.sh
tests/package/deb.sh build-package/vintrel_*.deb || status=$?

cmake -S . -B build-asan -G Ninja -DVINTREL_SANITIZE=ON -DVINTREL_BUILD_TESTS=ON > /dev/null
cmake --build build-asan
# The reports go to files, so that one from a game an end-to-end test started (and perhaps killed)
# is not lost in its output. Leaks are not checked: Mesa and SFML leave some at exit on purpose.
ASAN_OPTIONS="detect_leaks=0:log_path=$reports/asan" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan" \
  scripts/run-tests.sh build-asan -L 'unit|display|audio|e2e' "$@" || status=$?
if compgen -G "$reports/*" > /dev/null; then
  echo "Sanitizer reports:"
  cat "$reports"/*
  status=1
fi

scripts/build-windows.sh -DVINTREL_BUILD_TESTS=ON
tests/windows/wine.sh build-windows || status=$?

package=(build-package/vintrel_*.deb)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "The working tree has changes: the release, made from the commit, is not compared with its .deb."
  package=()
fi
tests/release/rebuild.sh "${package[@]}" || status=$?
exit "${status:-0}"
