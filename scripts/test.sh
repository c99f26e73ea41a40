#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, under a virtual X server and with
# OpenAL's silent output, so it needs neither a screen nor a sound card. Then builds everything again
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs the unit, display and
# end-to-end tests there too: any report of either fails the run. Extra arguments go to both ctest runs.
# Between the two, the Debian package (scripts/package.sh) is built and tested as a player installs it
# (tests/package/deb.sh): this installs and purges the package vintrel on this machine.
# Last, the Windows build: cross-built (scripts/build-windows.sh) and tested under Wine
# (tests/windows/wine.sh).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
scripts/install-dependencies.sh --test

# Each test binary runs whole (see cmake/GoogleTestEntries.cmake), two tests at a time. The X server
# must not reset when its last client leaves: SFML disconnects and reconnects as GL objects come and
# go, and would find it gone.
run_tests() {
  local build=$1; shift
  (cd "$build" && ALSOFT_DRIVERS=null xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
    ctest --output-on-failure -j 2 -LE single "$@")
}

scripts/build.sh -DVINTREL_BUILD_TESTS=ON
run_tests build "$@"

# The Debian package, built, installed, started and purged.
scripts/package.sh
tests/package/deb.sh build-package/vintrel_*.deb || status=$?

cmake -S . -B build-asan -G Ninja -DVINTREL_SANITIZE=ON -DVINTREL_BUILD_TESTS=ON > /dev/null
cmake --build build-asan
# The reports go to files, so that one from a game an end-to-end test started (and perhaps killed)
# is not lost in its output. Leaks are not checked: Mesa and SFML leave some at exit on purpose.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
ASAN_OPTIONS="detect_leaks=0:log_path=$reports/asan" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan" \
  run_tests build-asan -L 'unit|display|e2e' "$@" || status=$?
if compgen -G "$reports/*" > /dev/null; then
  echo "Sanitizer reports:"
  cat "$reports"/*
  status=1
fi

scripts/build-windows.sh -DVINTREL_BUILD_TESTS=ON
tests/windows/wine.sh build-windows || status=$?
exit "${status:-0}"
