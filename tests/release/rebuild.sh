#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Tests that the release can be rebuilt bit for bit. Two clones of this repository's commit, in
# folders of other names and depths, each run scripts/release.sh: the second minutes after the
# first, under another umask, time zone and locale. Their SHA256SUMS must be the same; where a file
# differs, diffoscope shows how. Then the release itself: SHA256SUMS names every file of dist/ and
# they match it; the source tarball holds the commit's tracked files, and only those; OpenAL Soft's
# tarball is the one the manifest of the zip's sources names; and, given the .deb that
# scripts/package.sh built from a working tree at that commit, the release's .deb (built from the
# tarball) is the same file.
# Usage: rebuild.sh [PACKAGE.deb]. It needs the packages and the sudo of the test command.
# VINTREL_KEEP_TEST_FILES=1 keeps the clones, their releases and logs.
set -euo pipefail
tests=$(dirname "$(dirname "$(readlink -f "$0")")")
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$tests/e2e/lib.sh"
repository=$(git -C "$tests" rev-parse --show-toplevel)
# Both clones check out this commit, whatever is committed meanwhile.
commit=$(git -C "$repository" rev-parse HEAD)
working_tree_deb=${1:+$(readlink -f "$1")}
make_scratch_folder release
first=$work/first/vintrel
second=$work/the/second/clone

# release CLONE UMASK TZ LOCALE: clones the commit into CLONE and makes its release there.
release() {
  local clone=$1 log
  log=$work/$(basename "$1").log
  git clone --quiet --no-hardlinks --no-checkout "$repository" "$clone"
  git -C "$clone" checkout --quiet --detach "$commit"
  echo "making the release in $clone (umask $2, TZ=$3, LC_ALL=$4) at $(date +%T)"
  if ! (cd "$clone" && umask "$2" && TZ=$3 LC_ALL=$4 LANG=$4 scripts/release.sh) > "$log" 2>&1; then
    fail "scripts/release.sh failed in $clone:"$'\n'"$(tail -n 30 "$log")"
    finish
  fi
}

# Every file whose sum differs, shown by diffoscope (as text, the first lines of its report).
check_same_release() {
  if cmp -s "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS"; then
    echo "the two releases are the same:"
    cat "$first/dist/SHA256SUMS"
    return
  fi
  fail "the two releases differ:"$'\n'"$(diff "$first/dist/SHA256SUMS" "$second/dist/SHA256SUMS")"
  local file
  while read -r file; do
    echo "diffoscope $file:"
    diffoscope --text - "$first/dist/$file" "$second/dist/$file" 2>&1 | head -n 60 || true
  done < <(join -j 2 <(sort -k 2 "$first/dist/SHA256SUMS") <(sort -k 2 "$second/dist/SHA256SUMS") |
           awk '$2 != $3 { print $1 }')
}

check_release_files() {
  local dist=$first/dist version
  version=$(cd "$first" && scripts/changelog.sh version)
  local wanted=(SHA256SUMS openal-soft-1.24.2-build-recipe.txt openal-soft_1.24.2.orig.tar.gz
                "vintrel-$version-release-notes.md" "vintrel-$version-windows-debian-sources.txt"
                "vintrel-$version-windows-x86_64.zip" "vintrel-$version.tar.gz" "vintrel_${version}_amd64.deb")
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

  if [[ -n $working_tree_deb ]]; then
    cmp -s "$working_tree_deb" "$dist/vintrel_${version}_amd64.deb" ||
      fail "the .deb built from the tarball is not the one built from the working tree, $working_tree_deb"
  fi
}

release "$first" 022 UTC C.UTF-8
# Fourteen hours ahead of the first: another date, as well as another hour.
release "$second" 002 Pacific/Kiritimati POSIX
check_same_release
check_release_files
finish
