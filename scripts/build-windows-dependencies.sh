#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Cross-builds the libraries the game needs on Windows, from Debian's source packages, with MinGW-w64:
# Ogg, Vorbis, FLAC, FreeType and SFML 2.6.2 as static libraries, OpenAL Soft as OpenAL32.dll (LGPL, so
# it stays a DLL the player can replace), and GoogleTest for the tests. They go into a prefix outside
# the clone, which later runs reuse: a library is built again only when its recipe here, one built
# before it, or the toolchain file changes.
#
# The folder is $VINTREL_WINDOWS_DEPS, by default ${XDG_CACHE_HOME:-$HOME/.cache}/vintrel-windows:
#   x86_64-w64-mingw32/  the prefix (include/, lib/, bin/OpenAL32.dll, licences/, sources/)
#   apt/                 a private apt configuration and package lists for the source packages
#   build/               scratch space, emptied after each library
# The machine's own apt configuration is left untouched. Prints the prefix's path on standard output,
# and what it does on standard error.
#
# sources/debian-sources.txt names exactly what the shipped libraries were built from, with the SHA-256
# of each file: a Debian source package with Debian's changes, or only the upstream tarball one holds,
# without them, and with the changes made here; the zip carries it. Debian's archive keeps only the current
# version of a package, so the versions are not pinned: a build from others than
# packaging/windows/debian-sources.txt names says so here, and its zip differs from the release's.
# sources/ also keeps OpenAL Soft's source tarball, which the zip carries beside the DLL (LGPL).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
deps=${VINTREL_WINDOWS_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/vintrel-windows}
prefix=$deps/x86_64-w64-mingw32
toolchain=$root/cmake/toolchains/mingw-w64-x86_64.cmake
# As many jobs as the CPUs this run may use, at low priority: other work runs beside it.
jobs=${VINTREL_WINDOWS_JOBS:-$(nproc)}

# ---------------------------------------------------------------------------------------------
# Debian's source packages through a private apt configuration

apt_dir=$deps/apt
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
             -o APT::Sandbox::User="$(id -un)" -qq)

# Trixie, Debian's stable release, for every library (some in part: see fetch_upstream_tarball). Each
# package names its suite. Once a run, and only when a library is to be built: a run that reuses them
# all needs no network.
update_source_lists() {
  [[ -z ${lists_updated:-} ]] || return 0
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache"
  cat > "$apt_dir/sources/debian.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: trixie
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  apt-get "${apt_options[@]}" update >&2
  lists_updated=1
}

# fetch_source PACKAGE/SUITE: downloads the source package into the current (empty) folder, unpacks
# it with Debian's patches and changes into it. apt checks every file against the signed index.
fetch_source() {
  apt-get "${apt_options[@]}" source "$1" > /dev/null
  local files
  mapfile -t files < <(find . -maxdepth 1 -type f -printf '%f\n' | LC_ALL=C sort)
  record_source "${1%/*} $(sed -n 's/^Version: //p' ./*.dsc) (${1#*/}), with Debian's changes" "${files[@]}"
  cd "$(find . -mindepth 1 -maxdepth 1 -type d)"
}

# record_source "PACKAGE VERSION (SUITE), HOW" FILES...: writes sources/PACKAGE.txt, which says what
# the library was built from and gives the SHA-256 of each of its files.
record_source() {
  mkdir -p "$prefix/sources"
  { echo "$1"; shift; sha256sum "$@" | sed 's/^/  /'; } > "$prefix/sources/${1%% *}.txt"
}

# fetch_upstream_tarball PACKAGE VERSION TARBALL SHA256 [CHANGES]: for a source package of which the
# archive serves the upstream tarball but no longer the .dsc and Debian's changes (OpenAL Soft, SFML
# and FreeType, that day), only that tarball, without Debian's changes: CHANGES says what the recipe
# changes in it. apt's own downloader fetches it and checks it against the SHA-256 that trixie's
# signed Sources index gives, which must also be the one pinned here. Unpacks it into the current
# (empty) folder and enters it.
fetch_upstream_tarball() {
  local package=$1 version=$2 tarball=$3 sha256=$4 changes=${5:+; $5} uri name size hash
  if ! read -r uri name size hash < <(apt-get "${apt_options[@]}" source --print-uris "$package=$version" |
                                       grep -F " $tarball "); then
    echo "trixie's Sources index no longer lists $tarball" >&2
    exit 1
  fi
  if [[ $hash != "SHA256:$sha256" ]]; then
    echo "trixie's Sources index gives $tarball ($size bytes) the hash $hash, not $sha256" >&2
    exit 1
  fi
  /usr/lib/apt/apt-helper "${apt_options[@]}" download-file "${uri//\'/}" "$PWD/$name" "$hash"
  echo "$sha256  $name" | sha256sum --check --quiet
  record_source "$package $version (trixie): its upstream tarball alone, without Debian's changes$changes" \
    "$name"
  tar -xf "$name"
  cd "$(find . -mindepth 1 -maxdepth 1 -type d)"
}

# ---------------------------------------------------------------------------------------------
# Building

# cmake_install [CMAKE OPTIONS...]: configures the source in the current folder for Windows, builds
# it and installs it into the prefix. Release, without symbol tables: the game ships these.
cmake_install() {
  # CMake 4 (Debian unstable) no longer configures projects that ask for a CMake older than 3.5, as
  # Ogg's does; the environment variable lets it, and older CMakes do not read it.
  CMAKE_POLICY_VERSION_MINIMUM=3.5 cmake -S . -B _build -G Ninja -Wno-dev --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVINTREL_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "$@" > /dev/null
  nice -n 10 cmake --build _build --parallel "$jobs" > /dev/null
  # strip writes the time into a Windows program's header, as the linker would without
  # --no-insert-timestamp (see the toolchain file), unless SOURCE_DATE_EPOCH gives it one: 0, as the
  # linker leaves it, so that OpenAL32.dll is the same whenever it is built.
  SOURCE_DATE_EPOCH=0 cmake --install _build --strip > /dev/null
}

# install_licence FILE NAME: keeps a library's licence in the prefix, for the game's zip.
install_licence() {
  install -D -m 644 "$1" "$prefix/licences/$2"
}

build_ogg() {
  fetch_source libogg/trixie
  cmake_install -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF
  install_licence COPYING Ogg-COPYING.txt
}

build_vorbis() {
  fetch_source libvorbis/trixie
  cmake_install -DBUILD_SHARED_LIBS=OFF
  install_licence COPYING Vorbis-COPYING.txt
}

# FLAC's stack protector and fortified sources need MinGW's libssp, which Debian does not ship.
build_flac() {
  fetch_source flac/trixie
  cmake_install -DBUILD_SHARED_LIBS=OFF -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
    -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_OGG=OFF \
    -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF
  install_licence COPYING.Xiph FLAC-COPYING.Xiph.txt
}

# SFML draws text with FreeType alone: no compressed fonts, PNG glyphs or shaping.
build_freetype() {
  fetch_upstream_tarball freetype 2.13.3+dfsg-1+deb13u2 freetype_2.13.3+dfsg.orig.tar.xz \
    686ec73cbf6783b245dd068a09ce807b729ac0f8a46dd70f7867923c32fdf4de
  cmake_install -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  install_licence docs/FTL.TXT FreeType-FTL.txt
  # Its gzip module is built from its own copy of zlib, whose licence heads zlib.h.
  sed -n '1,/madler@alumni.caltech.edu/p' src/gzip/zlib.h > zlib-licence.txt
  grep -q "Jean-loup Gailly and Mark Adler" zlib-licence.txt
  install_licence zlib-licence.txt FreeType-zlib.txt
}

# Windows' own audio back-ends (WASAPI, DirectSound, WinMM) and the null and wave-file ones; none of
# the others it offers on Windows too (ALSA's it offers on Linux alone).
build_openal_soft() {
  fetch_upstream_tarball openal-soft 1:1.24.2-1 openal-soft_1.24.2.orig.tar.gz \
    7efd383d70508587fbc146e4c508771a2235a5fc8ae05bf6fe721c20a348bd7c
  install -m 644 ../openal-soft_1.24.2.orig.tar.gz "$prefix/sources/"
  cmake_install -DLIBTYPE=SHARED -DALSOFT_UTILS=OFF -DALSOFT_EXAMPLES=OFF -DALSOFT_TESTS=OFF \
    -DALSOFT_INSTALL_CONFIG=OFF -DALSOFT_INSTALL_HRTF_DATA=OFF -DALSOFT_INSTALL_AMBDEC_PRESETS=OFF \
    -DALSOFT_INSTALL_EXAMPLES=OFF -DALSOFT_INSTALL_UTILS=OFF \
    -DALSOFT_BACKEND_PIPEWIRE=OFF -DALSOFT_BACKEND_PULSEAUDIO=OFF \
    -DALSOFT_BACKEND_JACK=OFF -DALSOFT_BACKEND_PORTAUDIO=OFF -DALSOFT_BACKEND_SDL2=OFF
  install_licence COPYING OpenAL-Soft-COPYING.txt
}

# SFML's installed list of what its static libraries need names two libraries as they are not called
# here: OpenGL32 (MinGW's is libopengl32.a, and Linux file names are case-sensitive), and OpenAL Soft's
# import library libOpenAL32.dll.a, which it does not look for at all. And since 2.6.2 links its
# audio library to CMake's own OpenAL target, OpenAL::OpenAL, the list must fill that target, not
# the one called OpenAL that no longer exists.
build_sfml() {
  local dependencies=cmake/SFMLConfigDependencies.cmake.in
  fetch_upstream_tarball libsfml 2.6.2+dfsg-2 libsfml_2.6.2+dfsg.orig.tar.xz \
    291e4629d0bcb18dfdf5ba5abf9240afdb31c15496d5078e2c7f540311855b68 \
    "with OpenGL's and OpenAL's names in $dependencies corrected for MinGW"
  sed -i -e 's/INTERFACE_LINK_LIBRARIES "OpenGL32"/INTERFACE_LINK_LIBRARIES "opengl32"/' \
    -e 's/SEARCH_NAMES "OpenAL" "openal" "openal32"/SEARCH_NAMES "OpenAL" "openal" "openal32" "OpenAL32"/' \
    -e 's/^\( *\)sfml_bind_dependency(TARGET OpenAL /\1if(NOT TARGET OpenAL::OpenAL)\n\1    add_library(OpenAL::OpenAL INTERFACE IMPORTED)\n\1endif()\n\1sfml_bind_dependency(TARGET OpenAL::OpenAL /' \
    "$dependencies"
  if ! grep -q '"opengl32"' "$dependencies" || ! grep -q '"openal32" "OpenAL32"' "$dependencies" ||
     ! grep -q 'TARGET OpenAL::OpenAL FRIENDLY_NAME' "$dependencies"; then
    echo "SFML's $dependencies has changed: correct its library names by hand" >&2
    exit 1
  fi
  add_bundled_headers
  cmake_install -DBUILD_SHARED_LIBS=OFF -DSFML_USE_SYSTEM_DEPS=ON -DSFML_USE_STATIC_STD_LIBS=ON \
    -DSFML_BUILD_NETWORK=OFF -DSFML_BUILD_EXAMPLES=OFF -DSFML_BUILD_DOC=OFF
  install_licence license.md SFML-license.md
}

# Debian's SFML source leaves out the headers SFML bundles from other projects, as Debian builds it
# against its own packages of them. Here they come from those packages' sources, where SFML looks
# for them: stb_image's from libstb (compiled into SFML: the zip carries its licence), and Vulkan's
# from the copy vulkan-loader carries (declarations only, for sf::Vulkan, which the game never uses).
add_bundled_headers() {
  local headers=$PWD/extlibs/headers
  mkdir ../stb ../vulkan "$headers/stb_image" "$headers/vulkan"
  (
    cd ../stb
    fetch_source libstb/trixie
    install -m 644 stb_image.h stb_image_write.h "$headers/stb_image/"
    install_licence LICENSE stb-LICENSE.txt
  )
  (
    cd ../vulkan
    fetch_source vulkan-loader/trixie
    cp -R vulkan-headers/include/vulkan/. vulkan-headers/include/vk_video "$headers/vulkan/"
  )
}

# Its checks keep the names of their source files, which are in the scratch folder: named from the
# source's own folder, the library is the same wherever it is built.
build_googletest() {
  fetch_source googletest/trixie
  cmake_install -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=OFF -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=."
}

# ---------------------------------------------------------------------------------------------
# Reuse

# In the order they depend on each other.
libraries=(ogg vorbis flac freetype openal_soft sfml googletest)

# build_if_changed LIBRARY FINGERPRINT: builds the library in a scratch folder unless the prefix holds
# it built with the same fingerprint.
build_if_changed() {
  local library=$1 fingerprint=$2 stamp=$prefix/built/$1
  if [[ -f $stamp && $(cat "$stamp") == "$fingerprint" ]]; then
    return 0
  fi
  echo "Building $library for Windows ($(date +%T))" >&2
  local started=$SECONDS scratch=$deps/build/$library
  rm -rf "$scratch" "$stamp"
  mkdir -p "$scratch" "$prefix/built"
  update_source_lists
  # MinGW's dlltool leaves empty temporary files behind: in the scratch folder, they go with it.
  (cd "$scratch"; export TMPDIR=$scratch; "build_$library") >&2
  rm -rf "$scratch"
  echo "$fingerprint" > "$stamp"
  echo "Built $library in $((SECONDS - started)) s" >&2
}

# Each library's fingerprint covers the toolchain file, the helpers above, its recipe and those of the
# libraries before it.
main() {
  local fingerprint
  fingerprint=$({ cat "$toolchain"; declare -f fetch_source record_source fetch_upstream_tarball cmake_install install_licence \
                    add_bundled_headers
                } | sha256sum)
  for library in "${libraries[@]}"; do
    fingerprint=$({ echo "$fingerprint"; declare -f "build_$library"; } | sha256sum)
    build_if_changed "$library" "${fingerprint%% *}"
  done
  write_source_manifest
  echo "$prefix"
}

# The manifest of the shipped libraries' sources (not GoogleTest's: the tests are not shipped), and a
# plain word when it is not the release's. It is replaced in one step: another build may be reading
# it.
write_source_manifest() {
  local manifest=$prefix/sources/debian-sources.txt
  (cd "$prefix/sources" && cat libogg.txt libvorbis.txt flac.txt freetype.txt openal-soft.txt libsfml.txt libstb.txt \
                                vulkan-loader.txt) > "$manifest.$$"
  mv -f "$manifest.$$" "$manifest"
  if ! cmp -s "$manifest" "$root/packaging/windows/debian-sources.txt"; then
    echo "NOTE: the Windows libraries were built from other Debian sources than the release's" \
         "(packaging/windows/debian-sources.txt); the zip names the ones used:" >&2
    diff "$root/packaging/windows/debian-sources.txt" "$manifest" >&2 || true
  fi
}

main
