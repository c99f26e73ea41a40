#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Makes the release of the checked-out commit in dist/, on Debian 12 or 13:
#   vintrel-VERSION.tar.gz                   the source: the commit's tracked files
#   vintrel_VERSION.dsc, vintrel_VERSION.tar.xz  the Debian source package, made from that tarball
#   vintrel_VERSION~debian12_amd64.deb       the Debian packages built from it for Debian 12, 13
#   vintrel_VERSION~debian13_amd64.deb       and unstable (testing too), each with the .buildinfo
#   vintrel_VERSION_amd64.deb                that records how
#   vintrel-VERSION-windows-x86_64.zip       the Windows zip, built from that tarball
#   openal-soft_1.24.2.orig.tar.gz           OpenAL Soft's source, for the zip's OpenAL32.dll (LGPL),
#   openal-soft-1.24.2-build-recipe.txt      and the files of ours that control its build
#   vintrel-VERSION-windows-debian-sources.txt  the Debian sources of the zip's libraries
#   vintrel-VERSION-release-notes.md         the changelog's latest entry, and what each file is
#   SHA256SUMS                               the SHA-256 of each of them
# The version and the date are the changelog's (debian/changelog). Every file is the same, bit for
# bit, whoever builds it, wherever and whenever: the archives carry the release's date, their
# members in a fixed order with fixed modes. Only a .buildinfo says when it was made, its
# Build-Date. tests/release/rebuild.sh checks that. The packages and the zip are built from the
# unpacked tarball (in build-release/), so the tarball is known to build them; with
# VINTREL_PACKAGES_BUILT (scripts/package.sh), the Debian packages are taken from an earlier build
# of the same source package instead.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
# shellcheck source-path=SCRIPTDIR source=_debian-roots.bash
source scripts/_debian-roots.bash
umask 022
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(scripts/changelog.sh epoch)
version=$(scripts/changelog.sh version)
name=vintrel-$version
dist=$PWD/dist
tree=$PWD/build-release/$name

if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "The working tree has changes that are not committed: a release is made of a commit." >&2
  exit 1
fi

# The changelog's latest entry, then the files, for the release's page.
release_notes() {
  echo "# Vintrel $version ($(date -u -d "@$SOURCE_DATE_EPOCH" +%F))"
  echo
  scripts/changelog.sh notes
  cat <<NOTES
## Files

- \`$name.tar.gz\`: the source. \`scripts/play.sh\` in it builds and starts the game,
  \`scripts/release.sh\` rebuilds this release (the README tells more).
- \`vintrel_${version}_amd64.deb\`, \`vintrel_$version~debian13_amd64.deb\` and
  \`vintrel_$version~debian12_amd64.deb\`: the packages for Debian testing and unstable, Debian 13 and
  Debian 12 (\`sudo apt install ./vintrel_$version~debian13_amd64.deb\`), each with the
  \`.buildinfo\` that records what it was built with.
- \`vintrel_$version.dsc\` and \`vintrel_$version.tar.xz\`: the Debian source package.
- \`$name-windows-x86_64.zip\`: the game for 64-bit Windows; unzip it and start \`vintrel.exe\`.
- \`openal-soft_1.24.2.orig.tar.gz\` and \`openal-soft-1.24.2-build-recipe.txt\`: the source of the
  zip's OpenAL32.dll (GNU LGPL), and how it is built.
- \`$name-windows-debian-sources.txt\`: what the zip's libraries were built from (Debian's source
  packages, or the upstream tarballs they hold), with the SHA-256 of each file.
- \`SHA256SUMS\`: check the files you downloaded with \`sha256sum --check --ignore-missing SHA256SUMS\`.
NOTES
}

rm -rf "$dist" build-release
mkdir -p "$dist" build-release
# git writes the commit's time into the tarball; the umask of its members is set here, not taken
# from the user's git configuration.
git -c tar.umask=022 archive --format=tar --prefix="$name/" HEAD | gzip -n -9 > "$dist/$name.tar.gz"
tar -xzf "$dist/$name.tar.gz" -C build-release
(cd "$tree" && scripts/package.sh && scripts/build-windows.sh)

cp "$tree"/build-package/vintrel_"$version".{dsc,tar.xz} "$tree/build-windows/$name-windows-x86_64.zip" "$dist/"
for suite in "${debian_suites[@]}"; do
  cp "$tree/build-package/$suite/vintrel_$version$(debian_version_suffix "$suite")_amd64".{deb,buildinfo} "$dist/"
done
prefix=$(sed -n 's/^VINTREL_WINDOWS_PREFIX:[A-Z]*=//p' "$tree/build-windows/CMakeCache.txt")
cp "$prefix/sources/openal-soft_1.24.2.orig.tar.gz" "$dist/"
cp "$tree/build-windows/OpenAL-Soft-build-recipe.txt" "$dist/openal-soft-1.24.2-build-recipe.txt"
cp "$prefix/sources/debian-sources.txt" "$dist/$name-windows-debian-sources.txt"
release_notes > "$dist/$name-release-notes.md"
(cd "$dist" && find . -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort | xargs sha256sum > SHA256SUMS)
echo "Made the release $version in dist/:"
cat "$dist/SHA256SUMS"
