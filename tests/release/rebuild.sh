#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Tests that the release can be rebuilt bit for bit. Two clones of this repository's commit, in
# folders of other names and depths, each run scripts/release.sh: the second minutes after the
# first, under another umask, time zone and locale. Each builds the Windows libraries afresh from
# Debian's sources, in a prefix of its own beside its clone (VINTREL_WINDOWS_DEPS), not in the one
# the developer's builds share; but given --libraries-from, the second uses the prefix another
# process builds afresh meanwhile, once that process has ended (the test command's own, which builds
# them once for both). Their SHA256SUMS must be the same, and so must the libraries the two
# prefixes hold (the static libraries, OpenAL32.dll, the licences and sources the zip carries);
# where a file differs, diffoscope shows how. A .buildinfo records when its package was built as
# well as how: the two of each must be the same but for that Build-Date, and so their lines of
# SHA256SUMS may differ. Then the release itself: SHA256SUMS names every file of dist/ and they
# match it; the source tarball holds the commit's tracked files, and only those; OpenAL Soft's
# tarball is the one the manifest of the zip's sources names. Given the folder where
# scripts/package.sh built the Debian packages from a working tree at that commit, the first release
# takes its .debs from there when its own source package is that one (VINTREL_PACKAGES_BUILT), and
# the second builds them again: so the packages built here are proven to be the release's too.
# Usage: rebuild.sh [--libraries-from PID FOLDER] [PACKAGES_FOLDER]. It needs the packages and the
# sudo of the test command, and the network for Debian's archive and source packages.
# VINTREL_KEEP_TEST_FILES=1 keeps the clones, their releases, libraries and logs.
set -euo pipefail
tests=$(dirname "$(dirname "$(readlink -f "$0")")")
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$tests/e2e/lib.sh"
repository=$(git -C "$tests" rev-parse --show-toplevel)
# shellcheck source-path=SCRIPTDIR source=../../scripts/_debian-roots.bash
source "$repository/scripts/_debian-roots.bash"
# Both clones check out this commit, whatever is committed meanwhile.
commit=$(git -C "$repository" rev-parse HEAD)
make_scratch_folder release
first=$work/first/vintrel
second=$work/the/second/clone
# Each release's Windows libraries, beside its clone: folders of other names and depths too.
first_libraries=$work/first/windows
second_libraries=$work/the/second/windows/libraries
libraries_builder=
if [[ ${1:-} == --libraries-from ]]; then
  libraries_builder=$2 second_libraries=$(readlink -f "$3")
  shift 3
fi
working_tree_packages=${1:+$(readlink -f "$1")}

# wait_for_libraries: waits until the process building the second release's libraries has ended.
wait_for_libraries() {
  [[ -n $libraries_builder ]] || return 0
  echo "waiting for the Windows libraries of $second_libraries to be built (process $libraries_builder)"
  tail --pid="$libraries_builder" -f /dev/null
  [[ -f $second_libraries/x86_64-w64-mingw32/sources/debian-sources.txt ]] ||
    { fail "no Windows libraries were built in $second_libraries"; finish; }
}

# release CLONE LIBRARIES UMASK TZ LOCALE [PACKAGES]: clones the commit into CLONE and makes its
# release there, with the Windows libraries built in LIBRARIES, and the Debian packages built in
# PACKAGES when they were built from its source package.
release() {
  local clone=$1 log
  log=$work/$(basename "$1").log
  git clone --quiet --no-hardlinks --no-checkout "$repository" "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  echo "making the release in $clone, its Windows libraries in $2 (umask $3, TZ=$4, LC_ALL=$5) at $(date +%T)"
  if ! (cd "$clone" && umask "$3" && TZ=$4 LC_ALL=$5 LANG=$5 VINTREL_WINDOWS_DEPS=$2 VINTREL_PACKAGES_BUILT=${6:-} \
          scripts/release.sh) > "$log" 2>&1; then
    fail "scripts/release.sh failed in $clone:"$'\n'"$(tail -n 30 "$log")"
    finish
  fi
  # Else the libraries compared below are not the ones in the zip.
  [[ $(sed -n 's/^VINTREL_WINDOWS_PREFIX:[A-Z]*=//p' "$clone"/build-release/*/build-windows/CMakeCache.txt) == \
     "$2/x86_64-w64-mingw32" ]] || fail "the Windows build in $clone did not use the libraries of $2"
}

# same_files WHAT SUMS1 SUMS2 FOLDER1 FOLDER2: WHAT, two lists of sha256sum of the files in FOLDER1
# and FOLDER2, must be the same; else it fails, shows every file whose sum differs by diffoscope (as
# text, the first lines of its report) and returns 1.
same_files() {
  if cmp -s "$2" "$3"; then
    echo "the two $1 are the same:"
    return
  fi
  fail "the two $1 differ:"$'\n'"$(diff "$2" "$3")"
  local file
  while read -r file; do
    echo "diffoscope $file:"
    diffoscope --text - "$4/$file" "$5/$file" 2>&1 | head -n 60 || true
  done < <(join -j 2 <(sort -k 2 "$2") <(sort -k 2 "$3") | awk '$2 != $3 { print $1 }')
  return 1
}

# without_build_dates FILE: a .buildinfo but for its Build-Date; SHA256SUMS but for the .buildinfo's.
without_build_dates() {
  grep -v -e '^Build-Date: ' -e '\.buildinfo$' "$1"
}

check_same_release() {
  local file
  for file in "$first/dist/SHA256SUMS" "$first"/dist/*.buildinfo; do
    without_build_dates "$file" > "$work/first-$(basename "$file")"
    without_build_dates "$second/dist/$(basename "$file")" > "$work/second-$(basename "$file")"
  done
  if same_files releases "$work/first-SHA256SUMS" "$work/second-SHA256SUMS" "$first/dist" "$second/dist"; then
    cat "$first/dist/SHA256SUMS"
  fi
  for file in "$first"/dist/*.buildinfo; do
    file=$(basename "$file")
    cmp -s "$work/first-$file" "$work/second-$file" ||
      fail "the two $file differ in more than their Build-Date:"$'\n'"$(diff "$work/first-$file" "$work/second-$file")"
  done
}

# library_sums LIBRARIES: the sums of every file of the prefix but pkg-config's, which name its folder.
library_sums() {
  (cd "$1/x86_64-w64-mingw32" && find . -type f ! -path './lib/pkgconfig/*' -printf '%P\n' | LC_ALL=C sort |
     xargs -d '\n' sha256sum)
}

check_same_libraries() {
  library_sums "$first_libraries" > "$work/first-libraries.sums"
  library_sums "$second_libraries" > "$work/second-libraries.sums"
  if same_files "Windows libraries" "$work/first-libraries.sums" "$work/second-libraries.sums" \
       "$first_libraries/x86_64-w64-mingw32" "$second_libraries/x86_64-w64-mingw32"; then
    grep -E '\.(a|dll)$' "$work/first-libraries.sums"
  fi
}

check_release_files() {
  local dist=$first/dist version suite
  version=$(cd "$first" && scripts/changelog.sh version)
  local wanted=(SHA256SUMS openal-soft-1.24.2-build-recipe.txt openal-soft_1.24.2.orig.tar.gz
                "vintrel-$version-release-notes.md" "vintrel-$version-windows-debian-sources.txt"
                "vintrel-$version-windows-x86_64.zip" "vintrel-$version.tar.gz"
                "vintrel_$version.dsc" "vintrel_$version.tar.xz")
  # A package and its .buildinfo for each Debian release.
  for suite in "${debian_suites[@]}"; do
    wanted+=("vintrel_$version$(debian_version_suffix "$suite")_amd64".{deb,buildinfo})
  done
  [[ $(cd "$dist" && find . -type f -printf '%f\n' | LC_ALL=C sort) == $(printf '%s\n' "${wanted[@]}" | LC_ALL=C sort) ]] ||
    fail "dist/ holds other files than the release's: $(ls "$dist" | tr '\n' ' ')"
  [[ $(wc -l < "$dist/SHA256SUMS") -eq $((${#wanted[@]} - 1)) ]] || fail "SHA256SUMS does not name every file"
  (cd "$dist" && sha256sum --check --quiet SHA256SUMS) || fail "the files do not match SHA256SUMS"

  diff <(tar -tzf "$dist/vintrel-$version.tar.gz" | grep -v '/$' | sed "s|^vintrel-$version/||" | LC_ALL=C sort) \
       <(git -C "$first" ls-files | LC_ALL=C sort) > "$work/tarball.diff" ||
    fail "the source tarball is not the commit's tracked files:"$'\n'"$(cat "$work/tarball.diff")"
  grep -q "  $(sha256sum < "$dist/openal-soft_1.24.2.orig.tar.gz" | cut -d' ' -f1)  openal-soft_1.24.2.orig.tar.gz$" \
    "$dist/vintrel-$version-windows-debian-sources.txt" ||
    fail "OpenAL Soft's source tarball is not the one the zip's libraries were built from"
  grep -q "^# Vintrel $version (" "$dist/vintrel-$version-release-notes.md" || fail "the release notes name no version"

  for suite in "${debian_suites[@]}"; do
    [[ -z $working_tree_packages ]] ||
      grep -q "^Took .*/vintrel_$version$(debian_version_suffix "$suite")_amd64\.deb, built from" "$work/vintrel.log" ||
      fail "the first release did not take the $suite package built in $working_tree_packages"
  done
}

release "$first" "$first_libraries" 022 UTC C.UTF-8 "$working_tree_packages"
wait_for_libraries
# Fourteen hours ahead of the first: another date, as well as another hour.
release "$second" "$second_libraries" 002 Pacific/Kiritimati POSIX
check_same_release
check_same_libraries
check_release_files
finish
