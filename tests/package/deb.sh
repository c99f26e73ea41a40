#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Tests a Debian package of the game as a player meets it, on the Debian release it is made for (its
# version ends in ~debian12 or ~debian13, or is the source's own for unstable), with Debian's own
# tools, each in a clean root of that release (a minimal one from scripts/_debian-roots.bash, which
# each tool unpacks afresh and brings up to date): autopkgtest runs the source's debian/tests on the
# installed package (its unshare backend), and piuparts installs it, upgrades an older vintrel to it,
# removes and purges it, and finds nothing of it left. Its version must sort above those the same
# source gives the older releases' packages and below the newer ones', and take none of the forms of
# Debian's own updates and backports. This machine's dpkg database and dpkg's log stay byte for byte
# what they were. lintian runs where the package is built (scripts/package.sh).
# Usage: deb.sh PACKAGE.deb SOURCE.dsc, as root or with sudo -n working (sudo -v first): it never
# asks midway.
# VINTREL_KEEP_TEST_FILES=1 keeps the test's files (autopkgtest's artifacts and logs, piuparts'
# log) and prints where they are.
set -euo pipefail
script=$(readlink -f "$0")
tests=$(dirname "$(dirname "$script")")
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$tests/e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR source=../../scripts/_as-root.bash
source "$(dirname "$tests")/scripts/_as-root.bash"
# shellcheck source-path=SCRIPTDIR source=../../scripts/_debian-roots.bash
source "$(dirname "$tests")/scripts/_debian-roots.bash"

# The older vintrel piuparts upgrades from. 1.0.0 is the first release, so no older package exists
# in any release; and a package of one Debian release does not install on another (each depends on
# its release's SFML), so the ~debian12 to ~debian13 to unstable path cannot be tried within one
# release either: a stand-in takes its place, a vintrel of a lower version with a file of its own,
# which the upgrade must remove. Once a second version is out, the first one's package for the same
# release is the one to upgrade from.
older_version=0.9~older
older_file=/usr/share/vintrel/left-by-the-older-vintrel

# Mounting namespaces and chroots need root. The test command asks for sudo once at its start; run
# by hand without cached credentials, the test stops here rather than waiting for a password.
become_root() {
  ! is_root || return 0
  if ! as_root -n true 2> /dev/null; then
    echo "deb.sh needs root: run it as root, or after sudo -v so that sudo -n works" >&2
    exit 2
  fi
  as_root -n env ${VINTREL_KEEP_TEST_FILES:+VINTREL_KEEP_TEST_FILES=$VINTREL_KEEP_TEST_FILES} \
    ${TMPDIR:+TMPDIR=$TMPDIR} "$script" "$@"
  exit
}

# What this machine has installed: the dpkg database's hash, dpkg's log's, then every package's state.
machine_state() {
  sha256sum /var/lib/dpkg/status
  sha256sum /var/log/dpkg.log 2> /dev/null || echo "no /var/log/dpkg.log"
  dpkg-query -W -f '${Package}:${Architecture} ${Version} ${Status}\n'
}

# check_version PACKAGE SUITE: the package has the version scripts/package.sh gives SUITE's, which
# sorts above what the same source gives each older release and below what it gives each newer one:
# so upgrading a machine to the next Debian release upgrades the game. Debian's own suffixes
# (+debNuM, ~debNuM for stable updates, ~bpoN for backports) would claim an upload of Debian's.
check_version() {
  local version source_version other older=yes other_version
  version=$(dpkg-deb --field "$1" Version)
  # The source's version, which the binary package's Source field gives when its own differs.
  source_version=$(dpkg-deb --field "$1" Source | sed -n 's/^.* (\(.*\))$/\1/p')
  source_version=${source_version:-$version}
  [[ $version == "$source_version$(debian_version_suffix "$2")" ]] ||
    fail "version $version is not the one made for $2 from the source's $source_version"
  [[ ! $version =~ (\+deb[0-9]+(u[0-9]+)?|~deb[0-9]+u[0-9]+|~bpo[0-9]+)([+.~]|$) ]] ||
    fail "version $version takes the form of an update or a backport of Debian's own"
  for other in "${debian_suites[@]}"; do
    if [[ $other == "$2" ]]; then
      older=
      continue
    fi
    other_version=$source_version$(debian_version_suffix "$other")
    if [[ -n $older ]]; then
      dpkg --compare-versions "$other_version" lt "$version" ||
        fail "version $version does not sort above $other_version, $other's, which is older"
    else
      dpkg --compare-versions "$version" lt "$other_version" ||
        fail "version $version does not sort below $other_version, $other's, which is newer"
    fi
  done
}

# run_autopkgtest: debian/tests of the source package, on this package installed in a clean root.
# -U upgrades the root first (the tarball's package lists are as old as it); -B takes the package
# given rather than building the source's.
run_autopkgtest() {
  local status=0 passed
  echo "package test, $name: autopkgtest in a clean $suite root"
  with_progress "testing the $suite package with autopkgtest" \
    with_subordinate_ids autopkgtest -U -B --output-dir="$work/autopkgtest" "$deb" "$source_package" \
      -- unshare --release "$suite" --tarball "$base" > "$work/autopkgtest.log" 2>&1 || status=$?
  passed=$(grep -c ' PASS' "$work/autopkgtest/summary" 2> /dev/null || true)
  if [[ $status -ne 0 ]]; then
    tail -n 60 "$work/autopkgtest.log"
    fail "autopkgtest failed (exit status $status): $(cat "$work/autopkgtest/summary" 2> /dev/null)"
  elif [[ ${passed:-0} -eq 0 ]]; then
    fail "autopkgtest ran no test"
  else
    echo "package test, $name: autopkgtest: $passed tests passed ($(awk '{ print $1 }' "$work/autopkgtest/summary" | paste -sd ' '))"
  fi
}

# make_older_repository: a folder apt reads as a repository, holding the older vintrel.
make_older_repository() {
  local tree=$work/older
  mkdir -p "$tree/DEBIAN" "$tree$(dirname "$older_file")" "$work/repository"
  echo "A file of the older vintrel, which the upgrade removes." > "$tree$older_file"
  cat > "$tree/DEBIAN/control" <<EOF
Package: vintrel
Version: $older_version
Architecture: all
Maintainer: Vintrel's package test <nobody@localhost>
Description: stand-in for an older vintrel, for the upgrade test
EOF
  dpkg-deb --root-owner-group --build "$tree" "$work/repository/vintrel_${older_version}_all.deb" > /dev/null
  (cd "$work/repository" && dpkg-scanpackages --multiversion . > Packages 2> /dev/null)
}

# run_piuparts: installs and purges the package; then installs the older vintrel, upgrades it to
# this one and purges that; each time nothing of it may be left.
run_piuparts() {
  local status=0 sources source repositories=()
  make_older_repository
  # piuparts writes the root's list of sources itself: the release from Debian's archive, then its
  # updates and security updates (debian_sources), and the older vintrel's folder. Debian 13's
  # debconf leaves its folder tmp.ci behind for any package with maintainer scripts, which
  # piuparts 1.1.7 (Debian 12's) does not yet know to ignore.
  mapfile -t sources < <(debian_sources "$suite")
  for source in "${sources[@]:1}"; do
    repositories+=(--extra-repo="$source")
  done
  echo "package test, $name: piuparts in a clean $suite root"
  with_progress "testing the $suite package with piuparts" \
    piuparts --basetgz="$base" --distribution="$suite" --mirror="http://deb.debian.org/debian main" \
      "${repositories[@]}" --extra-repo="deb [trusted=yes] file://$work/repository ./" --bindmount="$work/repository" \
      --ignore=/var/cache/debconf/tmp.ci/ \
      --tmpdir="$work" --log-file="$work/piuparts.log" "$deb" > /dev/null 2>&1 || status=$?
  if [[ $status -ne 0 ]]; then
    tail -n 60 "$work/piuparts.log"
    fail "piuparts failed (exit status $status); its log: $work/piuparts.log"
  elif ! grep -q "apt-cache knows about the following packages: vintrel" "$work/piuparts.log"; then
    fail "piuparts did not find the older vintrel, and so tested no upgrade"
  else
    echo "package test, $name: piuparts: installed, upgraded from $older_version, purged, nothing left"
  fi
}

main() {
  if [[ $# -ne 2 || $1 != *.deb || $2 != *.dsc || ! -f $1 || ! -f $2 ]]; then
    echo "Usage: deb.sh PACKAGE.deb SOURCE.dsc (as root or with sudo -n working); not $*" >&2
    exit 2
  fi
  become_root "$@"
  deb=$(readlink -f "$1") source_package=$(readlink -f "$2")
  suite=$(debian_package_suite "$(dpkg-deb --field "$deb" Version)")
  name=$(debian_suite_name "$suite")
  make_scratch_folder package
  check_version "$deb" "$suite"
  base=$(debian_root "$suite" minbase.tar.gz --variant=minbase)
  machine_state > "$work/machine.before"
  run_autopkgtest
  run_piuparts
  machine_state > "$work/machine.after"
  diff "$work/machine.before" "$work/machine.after" > "$work/machine.diff" ||
    fail "this machine's dpkg database or dpkg's log changed during the test (someone else's apt-get meanwhile?):"$'\n'"$(cat "$work/machine.diff")"
  if [[ $failures -gt 0 ]]; then
    echo "package test, $name: $failures check(s) failed"
    exit 1
  fi
  echo "package test, $name: all passed (version, autopkgtest, piuparts, this machine unchanged)"
}

main "$@"
