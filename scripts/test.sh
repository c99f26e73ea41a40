#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Installs what is missing, checks that every file says its licence (reuse lint), builds everything
# and runs every test (scripts/run-tests.sh: under a virtual X server and with no sound output, so it
# needs neither a screen nor a sound card). Extra arguments go to every ctest run on this machine.
# Then builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and
# runs the unit, display, audio and end-to-end tests there too: any report of either fails the run.
# Between the two passes, the Debian packages for Debian 12, 13 and unstable are built the way
# Debian's build daemons do (scripts/package.sh): sbuild in a clean root of each release, which runs
# every test there against that release's libraries (debian/rules) and lintian on everything it
# builds. Each package is then tested as a player meets it, with Debian's tools (tests/package/deb.sh):
# autopkgtest runs debian/tests on the installed package, and piuparts installs, upgrades and purges
# it, each in a clean root of its release: this machine's own packages stay as they are.
# Then the Windows build: cross-built (scripts/build-windows.sh) and tested under Wine
# (tests/windows/wine.sh). And the release: made twice from clean clones of the commit, which must
# give the same files bit for bit, the Windows libraries as well as the release
# (tests/release/rebuild.sh); when the working tree is that commit, the first release takes the
# Debian packages built here, so that they are proven the same as the second's. The Windows
# libraries are built afresh from Debian's sources for the first release in a prefix of its own, and
# for the zip here and the second release in a prefix of this run's own (not the developer's
# ~/.cache/vintrel-windows).
# The end-to-end tests stop the game while they look at it and let go of a key only once the game
# has taken a step with it down, so that they give the same verdict on a busy machine: the Windows
# libraries build beside the first pass, the sanitizer build beside the packages' build, and the
# release beside everything after the packages are made. The Wine tests' game plays in real time:
# while they run, the release takes the lowest priority, only what they leave idle.
# Each step says when it starts and how it ended, and once a minute a line names what still runs
# (scripts/_progress.bash).
# Run as a user, it asks for sudo once, here at the start, for the packages it installs and the
# clean roots. The clean roots of the Debian releases are kept in ~/.cache/vintrel-roots/
# (scripts/_debian-roots.bash) for the next run, and each tool brings its copy up to date.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/_as-root.bash
keep_sudo_fresh() {
  sudo -v
  while sleep 60; do sudo -n -v || exit; done &
  sudo_keeper=$!
}
is_root || keep_sudo_fresh
# shellcheck source-path=SCRIPTDIR source=_progress.bash
source scripts/_progress.bash
start_progress
reports=$(mktemp -d) windows_libraries=$(mktemp -d)

# lowest_priority NAME: gives what runs in the background as NAME the lowest priority from now on.
# Linux schedules each session as one group (autogroup), and weighs a group against the others by
# the group's own niceness: a niceness given only to the processes would count within their session
# alone, and the background would go on taking half the machine. A kernel built without autogroups
# has no such file, and weighs the processes alone.
# A job that has already ended has nothing left to lower: only then may either fail.
lowest_priority() {
  local pid=${background_pids[$1]}
  renice -n 19 -g "$pid" > /dev/null 2>&1 || ! kill -0 "$pid" 2> /dev/null ||
    { echo "could not lower the priority of $1" >&2; return 1; }
  [[ ! -e /proc/$pid/autogroup ]] || echo 19 2> /dev/null > "/proc/$pid/autogroup" ||
    ! kill -0 "$pid" 2> /dev/null || { echo "could not lower the priority of $1's autogroup" >&2; return 1; }
}

# shellcheck disable=SC2317 # the exit trap runs it
end_sudo_keeper() {
  [[ -z ${sudo_keeper:-} ]] || kill "$sudo_keeper" 2> /dev/null || true
}
trap 'end_sudo_keeper; end_background; end_progress; rm -rf "$reports" "$windows_libraries"' EXIT

# Debian 12's reuse reads only .reuse/dep5. Debian 13's would rather have REUSE.toml, which 12's
# does not read, and warns of dep5 unless told not to, with an option 12's does not know.
# shellcheck disable=SC2317 # step runs it
reuse_lint() {
  local options=()
  if reuse --help | grep -q -- --suppress-deprecation; then
    options=(--suppress-deprecation)
  fi
  reuse "${options[@]}" lint --quiet || reuse "${options[@]}" lint
}

step "Installing what the tests need" scripts/install-dependencies.sh --test --package --windows
step "Licence of every file (reuse lint)" reuse_lint || status=1
step "Building build/" scripts/build.sh -DVINTREL_BUILD_TESTS=ON
in_background "Windows libraries" env VINTREL_WINDOWS_DEPS="$windows_libraries" scripts/build-windows-dependencies.sh
step "Tests of build/" scripts/run-tests.sh build "$@" || status=$?

# Beside the Debian packages' build, which mostly waits on apt: the sanitizer build.
cmake -S . -B build-asan -G Ninja -DVINTREL_SANITIZE=ON -DVINTREL_BUILD_TESTS=ON > /dev/null
in_background "Sanitizer build" cmake --build build-asan

# The Debian packages, built and tested in sbuild; the release is made beside the tests from here on,
# its first build taking these; then each package is tested installed, by autopkgtest and piuparts.
step "Debian packages" scripts/package.sh || exit 1
packages=(build-package)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "The working tree has changes: the release, made from the commit, builds its own packages."
  packages=()
fi
in_background "Release, made twice" tests/release/rebuild.sh \
  --libraries-from "${background_pids[Windows libraries]}" "$windows_libraries" "${packages[@]}"
# Side by side, and beside the sanitizer build's tests: autopkgtest and piuparts mostly wait on apt.
package_tests=()
for package in build-package/*/vintrel_*.deb; do
  package_tests+=("Package test, $(basename "$(dirname "$package")")")
  in_background "${package_tests[-1]}" tests/package/deb.sh "$package" build-package/vintrel_*.dsc
done

finish_background "Sanitizer build" || exit 1
# The reports go to files, so that one from a game an end-to-end test started (and perhaps killed)
# is not lost in its output. Leaks are not checked: Mesa and SFML leave some at exit on purpose.
step "Tests of the sanitizer build" env ASAN_OPTIONS="detect_leaks=0:log_path=$reports/asan" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan" \
  scripts/run-tests.sh build-asan -L 'unit|display|audio|e2e' "$@" || status=$?
if compgen -G "$reports/*" > /dev/null; then
  echo "Sanitizer reports:"
  cat "$reports"/*
  status=1
fi
for package_test in "${package_tests[@]}"; do
  finish_background "$package_test" || status=$?
done

finish_background "Windows libraries" || status=$?
step "Windows build" env VINTREL_WINDOWS_DEPS="$windows_libraries" \
  scripts/build-windows.sh -DVINTREL_BUILD_TESTS=ON || exit 1
lowest_priority "Release, made twice"
step "Windows tests under Wine" tests/windows/wine.sh build-windows || status=$?
finish_background "Release, made twice" || status=$?
if [[ ${status:-0} -eq 0 ]]; then
  echo "Every test passed."
else
  echo "Some tests FAILED: see the lines starting with '<==' above."
fi
exit "${status:-0}"
