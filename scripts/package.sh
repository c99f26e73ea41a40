#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Builds Vintrel's Debian packages the way Debian's build daemons do: the source package from this
# tree's tracked files (debian/ says how it builds), then, for each Debian release named (by default
# bookworm, trixie and sid: Debian 12, 13 and unstable, whose package serves testing too), the binary
# packages with sbuild, in a clean root of that release holding only what debian/control asks for.
# In build-package/:
#   vintrel_VERSION.dsc, vintrel_VERSION.tar.xz    the source package
#   sid/vintrel_VERSION_amd64.deb                  the package for unstable and testing, its
#                                                  .buildinfo, .changes, debug symbols and build log
#   trixie/vintrel_VERSION~debian13_amd64.deb      the same for Debian 13,
#   bookworm/vintrel_VERSION~debian12_amd64.deb    and for Debian 12
# A stable release's package has the version of a binary-only upload with ~debianNUMBER appended:
# it sorts below unstable's plain version, and 12's below 13's, so that upgrading a machine from 12
# to 13, or to testing, upgrades the game with it. Install one with:
#   sudo apt install ./build-package/trixie/vintrel_*.deb
# sbuild runs the unit, display and audio tests in the build (dh_auto_test), and lintian on the
# source package, the binary packages (with the debug symbols') and the .changes: an error or a
# warning fails the build. The roots come from Debian's archive with mmdebstrap, once, and are kept
# in ~/.cache/vintrel-roots/ (scripts/_debian-roots.bash); sbuild brings them up to date before
# each build.
# VINTREL_PACKAGES_BUILT=FOLDER names another build-package/ folder: where its source package is
# this one, byte for byte, its binary packages are taken from there rather than built again.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
# shellcheck source-path=SCRIPTDIR source=_as-root.bash
source scripts/_as-root.bash
# shellcheck source-path=SCRIPTDIR source=_debian-roots.bash
source scripts/_debian-roots.bash
umask 022
# sbuild hands the caller's locale to the build, and the .buildinfo records it: the same for anyone.
# Unstable's sbuild hands on TZ as well, which its .buildinfo records too: no one's.
for variable in LANGUAGE TZ $(compgen -e | grep '^LC_'); do
  unset "$variable"
done
export LANG=C.UTF-8 LC_ALL=C.UTF-8
suites=("$@")
[[ ${#suites[@]} -gt 0 ]] || suites=("${debian_suites[@]}")
for suite in "${suites[@]}"; do
  debian_version_suffix "$suite" > /dev/null
done
version=$(scripts/changelog.sh version)
# The address is written once, in debian/control: the binary-only entries below are signed with it.
maintainer=$(sed -n 's/^Maintainer: //p' debian/control)
out=$PWD/build-package

# The tracked files as they stand in the working tree (a source tarball's tree has no git: all of it).
copy_source_tree() {
  local tree=$out/vintrel-$version
  rm -rf "$tree"
  mkdir -p "$tree"
  if [[ $(git rev-parse --show-toplevel 2> /dev/null) == "$PWD" ]]; then
    git ls-files -z | tar --null --files-from=- --ignore-failed-read -cf - | tar -xf - -C "$tree"
  else
    tar --exclude=./build-package -cf - . | tar -xf - -C "$tree"
  fi
  # The source package keeps the files' modes: the same whatever umask the tree was checked out with.
  chmod -R go-w "$tree"
}

make_source_package() {
  copy_source_tree
  rm -f "$out"/vintrel_*.dsc "$out"/vintrel_*.tar.xz
  (cd "$out" && dpkg-source --build "vintrel-$version" > /dev/null)
  rm -rf "$out/vintrel-$version"
}

# suffix_entry SUITE SUFFIX: the changelog entry that gives the binary packages for SUITE the
# version suffix SUFFIX, as sbuild's --append-to-version writes it, binary-only (so that the source
# stays the version of the source package), and with the release's date, so that the package is the
# same whenever it is built. Written here, not by sbuild: Debian 13's sbuild no longer marks its own
# entry binary-only, and the packages are to be the same whichever Debian builds them.
suffix_entry() {
  printf 'vintrel (%s) %s; urgency=low, binary-only=yes\n\n  * Append %s to version number; no source changes\n\n -- %s  %s\n' \
    "$version$2" "$1" "$2" "$maintainer" \
    "$(LC_ALL=C date -u -d "@$(scripts/changelog.sh epoch)" '+%a, %d %b %Y %H:%M:%S +0000')"
}

# build_binary SUITE: sbuild in unshare mode, as Debian's build daemons; unstable's package has the
# source's own version, and so no entry of its own.
build_binary() {
  local suite=$1 suffix root log entry=() distribution=$1 architecture tests=passed profiles=()
  # A binary-only build's .changes does not list the source package: it is named to lintian too
  # (sbuild runs lintian in the build folder, which holds it).
  local lintian_files=(--lintian-opt="vintrel_$version.dsc")
  architecture=$(dpkg --print-architecture)
  suffix=$(debian_version_suffix "$suite")
  if [[ -n $suffix ]]; then
    entry=(--binNMU-changelog="$(suffix_entry "$suite" "$suffix")")
    # A binary-only .changes names its source "vintrel (VERSION)", and Debian 12's lintian then
    # checks the .changes and the .buildinfo alone, not the packages it lists: they are named to
    # it as well (sbuild runs lintian in the build folder).
    lintian_files+=(--lintian-opt="vintrel_$version${suffix}_$architecture.deb"
                    --lintian-opt="vintrel-dbgsym_$version${suffix}_$architecture.deb")
  fi
  # nocheck skips the tests, and as a build profile their build dependencies too.
  if [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]]; then
    tests="skipped (nocheck)"
    profiles=(--profiles=nocheck)
  fi
  # The .changes names the distribution sbuild is given, which is to be the changelog's: sid's
  # is unstable, as uploads name it.
  [[ $suite != sid ]] || distribution=unstable
  log=$out/$suite/vintrel_$version${suffix}_$architecture.build
  root=$(debian_root "$suite" buildd.tar.zst --variant=buildd --include=debhelper)
  rm -rf "${out:?}/$suite"
  mkdir -p "$out/$suite"
  echo "package build, $(debian_suite_name "$suite"): sbuild in a clean $suite root"
  # dpkg-buildpackage would count the machine's CPUs, not those this run may use.
  if ! DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" with_progress "building for $suite with sbuild" \
         with_subordinate_ids sbuild --chroot-mode=unshare --chroot="$root" --dist="$distribution" \
         "${entry[@]}" "${profiles[@]}" --maintainer="$maintainer" --build-path=/build/vintrel \
         --run-lintian --lintian-opt=--fail-on=error,warning "${lintian_files[@]}" \
         --build-dir="$out/$suite" --quiet \
         "$out/vintrel_$version.dsc" > /dev/null; then
    tail -n 60 "$log" >&2
    echo "package build, $(debian_suite_name "$suite"): FAILED; the whole log: $log" >&2
    return 1
  fi
  # lintian's report, which the log's summary gives only as pass or fail.
  sed -n '/^Running lintian/,/^I: Lintian run was successful/p' "$log" | grep -v -e '^Running lintian' \
    -e '^running with root privileges' -e '^I: Lintian run was successful' -e '^$' || true
  echo "package build, $(debian_suite_name "$suite"): made $(ls "$out/$suite"/vintrel_*.deb), tests $tests, lintian clean"
}

# take_binary SUITE: the packages for SUITE from VINTREL_PACKAGES_BUILT, when they were built from
# this very source package (the .dsc holds its tarball's checksums); fails when they were not.
take_binary() {
  local built=${VINTREL_PACKAGES_BUILT:-}
  [[ -n $built && -d $built/$1 ]] && cmp -s "$built/vintrel_$version.dsc" "$out/vintrel_$version.dsc" || return 1
  rm -rf "${out:?}/$1"
  cp -R "$built/$1" "$out/$1"
  echo "Took $(ls "$out/$1"/vintrel_*.deb), built from this source package in $built"
}

scripts/install-dependencies.sh --package
mkdir -p "$out"
# Debian 13's sbuild asks everyone whose configuration leaves the chroot mode unset to set it, even
# when the command line gives it: here a file of the build's own sets it.
# lintian's failure fails the build, as it does not by default.
printf '%s\n' "\$chroot_mode = 'unshare';" "\$lintian_require_success = 1;" > "$out/sbuild.conf"
export SBUILD_CONFIG=$out/sbuild.conf
make_source_package
# The releases are built side by side: a build waits much of its time, on apt and on the tests that
# play the game in real time, and the others use that time. Each one's report is shown as it ends,
# in the order the releases were named.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
builders=()
for suite in "${suites[@]}"; do
  { take_binary "$suite" || build_binary "$suite"; } > "$reports/$suite" 2>&1 &
  builders+=($!)
done
status=0
for index in "${!suites[@]}"; do
  wait "${builders[$index]}" || status=1
  cat "$reports/${suites[$index]}"
done
exit "$status"
