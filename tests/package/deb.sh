#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Tests a Debian package of the game as a player meets it, on the Debian release it is made for (its
# version ends in ~debian12 or ~debian13, or is the source's own for unstable), without changing
# this machine's own system. Its version must sort above those the same source gives the older
# releases' packages and below the newer ones', and take none of the forms of Debian's own updates
# and backports. Everything happens in throwaway roots, overlays in a private mount namespace whose
# writes go to memory, over a clean root of that release (scripts/_debian-roots.bash; only the tools
# this test uses added): the player's machine, where a stand-in vintrel (version 0~dummy, one file)
# is installed, and over it the package's root. There, that release's lintian runs to its end and
# finds neither error nor warning in the package, nor in the source package and the build's
# .changes when given, and no pedantic note but those debian/ cannot help there (known_pedantic).
# Any vintrel purged first, the package installed with apt-get has its files, and a library the
# game's sound plays through; its copyright file is machine-readable, holds the text of the game's
# licence and credits the soundfont; the font is Debian's; its menu entry and description pass
# their validators (strictly); and the menu entry's command shows the whole game on a virtual
# 1920 x 1080 screen and ends with exit code 0 on Escape, started from / and from a folder with an
# Assets folder of its own, which the game must not read; the game is heard, recorded in real time
# through the sound library its SFML plays with; purged, nothing of it is left.
# With the package's root gone, the stand-in is still installed on the player's machine, the same
# version, with its file; and this machine's dpkg database and dpkg's log are byte for byte what
# they were.
# Usage: deb.sh PACKAGE.deb [SOURCE.dsc] [BUILD.changes], as root or with sudo -n working (sudo -v
# first): it never asks midway.
# VINTREL_KEEP_TEST_FILES=1 keeps the test's files (screenshots, logs) and prints where they are.
set -euo pipefail
script=$(readlink -f "$0")
tests=$(dirname "$(dirname "$script")")
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$tests/e2e/lib.sh"
# shellcheck source-path=SCRIPTDIR source=../../scripts/_as-root.bash
source "$(dirname "$tests")/scripts/_as-root.bash"
# shellcheck source-path=SCRIPTDIR source=../../scripts/_debian-roots.bash
source "$(dirname "$tests")/scripts/_debian-roots.bash"

# What the test uses in the player's root beside the package: lintian, the validators, ImageMagick
# and xdotool for the start-up check.
test_tools=lintian,desktop-file-utils,appstream,imagemagick,xdotool,x11-utils

# What a player may have installed before: a vintrel of an older kind, with one file of its own.
stand_in_version=0~dummy
stand_in_file=/usr/share/doc/vintrel/installed-before-the-test
stand_in_state_wanted="$stand_in_version install ok installed, with $stand_in_file"

# ---------------------------------------------------------------------------------------------
# Root

# Mounting and chroot need root. The test command asks for sudo once at its start; run by hand
# without cached credentials, the test stops here rather than waiting for a password in the middle.
become_root() {
  ! is_root || return 0
  if ! as_root -n true 2> /dev/null; then
    echo "deb.sh needs root: run it as root, or after sudo -v so that sudo -n works" >&2
    exit 2
  fi
  local keep=() name
  for name in VINTREL_KEEP_TEST_FILES TMPDIR; do
    [[ -z ${!name:-} ]] || keep+=("$name=${!name}")
  done
  as_root -n env "${keep[@]}" "$script" "$@"
  exit
}

# ---------------------------------------------------------------------------------------------
# The package and this machine

make_stand_in() {
  local tree=$work/stand-in
  mkdir -p "$tree/DEBIAN" "$tree$(dirname "$stand_in_file")"
  echo "A vintrel the package test must leave installed." > "$tree$stand_in_file"
  cat > "$tree/DEBIAN/control" <<EOF
Package: vintrel
Version: $stand_in_version
Architecture: all
Maintainer: Vintrel's package test <nobody@localhost>
Description: stand-in for a vintrel installed before the package test
EOF
  dpkg-deb --root-owner-group --build "$tree" "$work/stand-in.deb" > /dev/null
}

# What this machine has installed: the dpkg database's hash, then every package's state. A package
# installed and purged again leaves the database as it was, but not dpkg's log.
machine_state() {
  sha256sum /var/lib/dpkg/status
  sha256sum /var/log/dpkg.log 2> /dev/null || echo "no /var/log/dpkg.log"
  dpkg-query -W -f '${Package}:${Architecture} ${Version} ${Status}\n'
}

check_machine_unchanged() {
  machine_state > "$work/machine.after"
  diff "$work/machine.before" "$work/machine.after" > "$work/machine.diff" ||
    fail "this machine's dpkg database or dpkg's log changed during the test (someone else's apt-get meanwhile?):"$'\n'"$(cat "$work/machine.diff")"
}

# run_part PART COMMAND...: runs a part of the test that needs a process of its own (a namespace, a
# chroot). It prints its failures and leaves their number in $work/PART.failures (end_part).
run_part() {
  local part=$1; shift
  if "$@"; then
    failures=$((failures + $(< "$work/$part.failures")))
  else
    fail "the test stopped early in $part, with exit status $?"
  fi
}

end_part() {
  echo "$failures" > "$work/$1.failures"
}

# The Debian release the package is made for, from its version.
package_suite() {
  debian_package_suite "$(dpkg-deb --field "$1" Version)"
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

main() {
  local file usable=yes
  deb=${1:-} source_package=/dev/null changes=/dev/null
  for file in "${@:2}"; do
    case $file in
      *.dsc) source_package=$(readlink -f "$file") ;;
      *.changes) changes=$(readlink -f "$file") ;;
      *) usable= ;;
    esac
  done
  for file in "$@"; do
    [[ -f $file ]] || usable=
  done
  if [[ $# -lt 1 || $# -gt 3 || $deb != *.deb || -z $usable ]]; then
    echo "Usage: deb.sh PACKAGE.deb [SOURCE.dsc] [BUILD.changes] (as root or with sudo -n working); not $*" >&2
    exit 2
  fi
  deb=$(readlink -f "$deb")
  become_root "$@"
  run_inside_xvfb 1920x1080 "$script" "$@"
  suite=$(package_suite "$deb")
  make_scratch_folder package
  check_version "$deb" "$suite"
  player_root=$(debian_root "$suite" player --variant=apt --include="$test_tools")
  # Without a sound card OpenAL Soft (SFML 2) plays through its silent back-end, as in the other
  # tests; SFML 3 finds no device and the game plays on without sound.
  export ALSOFT_DRIVERS=null
  # xvfb-run's cookie lies in a /tmp the throwaway root need not share; the work folder it shares.
  cp "$XAUTHORITY" "$work/Xauthority"
  export XAUTHORITY=$work/Xauthority

  make_stand_in
  machine_state > "$work/machine.before"
  run_part throwaway-roots unshare --mount --propagation private -- \
    "$script" --in-namespace "$deb" "$source_package" "$changes" "$player_root" "$work"
  check_machine_unchanged
  finish
}

# ---------------------------------------------------------------------------------------------
# The throwaway roots, inside a private mount namespace: every mount is gone with it

# mount_layer LOWER [UPPER]: mounts at $root an overlay of the layers LOWER (highest first, as
# overlayfs takes them); writes go to the layer UPPER (in $layers), read-only without one.
mount_layer() {
  local options=lowerdir=$1
  if [[ -n ${2:-} ]]; then
    mkdir -p "$layers/$2/upper" "$layers/$2/work"
    options+=,upperdir=$layers/$2/upper,workdir=$layers/$2/work
  fi
  mount -t overlay -o "$options" vintrel-root "$root"
}

# The player's machine: the clean root with the stand-in vintrel installed. dpkg --root still logs
# to this machine's /var/log/dpkg.log unless told otherwise.
install_stand_in() {
  mount_layer "$player_root" machine
  dpkg --root="$root" --log="$root/var/log/dpkg.log" --install "$work/stand-in.deb" > "$work/stand-in.log" 2>&1 ||
    { cat "$work/stand-in.log"; return 1; }
  umount "$root"
}

stand_in_state() {
  mount_layer "$machine"
  local state
  state=$(dpkg-query --root="$root" -W -f '${Version} ${Status}' vintrel 2> /dev/null || echo "not known to dpkg")
  if [[ -f $root$stand_in_file ]]; then
    echo "$state, with $stand_in_file"
  else
    echo "$state, without $stand_in_file"
  fi
  umount "$root"
}

# The package's root, over the player's machine. A running system has more than its root filesystem
# holds; the test brings along its scripts, the packages, its work folder, the X server's socket and
# this machine's name servers, for apt. The X server's socket also has a name outside any
# filesystem, which a chroot does not hide.
test_in_package_root() {
  mount_layer "$machine" package
  bind_into_root /proc
  bind_into_root /sys ro
  mkdir -p "$root/dev"
  mount --rbind /dev "$root/dev"
  [[ ! -d /tmp/.X11-unix ]] || bind_into_root /tmp/.X11-unix
  bind_into_root "$tests" ro
  bind_into_root "$(dirname "$tests")/scripts" ro
  # The source package's folder first: the package's may lie inside it.
  [[ $source_package == /dev/null ]] || bind_into_root "$(dirname "$source_package")" ro
  bind_into_root "$(dirname "$deb")" ro
  [[ $changes == /dev/null ]] || bind_into_root "$(dirname "$changes")" ro
  bind_into_root "$work"
  cp --dereference /etc/resolv.conf "$root/etc/resolv.conf"
  run_part package-root chroot "$root" "$script" --in-package-root "$deb" "$source_package" "$changes" "$work"
  umount --recursive "$root"
}

in_namespace() {
  deb=$1 source_package=$2 changes=$3 player_root=$4 work=$5
  layers=$work/layers root=$work/layers/root machine=$work/layers/machine/upper:$player_root
  mkdir "$layers"
  mount -t tmpfs -o mode=700 vintrel-layers "$layers"
  mkdir "$root"
  install_stand_in
  stand_in_state > "$work/stand-in.before"
  [[ $(< "$work/stand-in.before") == "$stand_in_state_wanted" ]] ||
    fail "the stand-in vintrel did not install: $(< "$work/stand-in.before")"
  test_in_package_root
  stand_in_state > "$work/stand-in.after"
  [[ $(< "$work/stand-in.after") == "$(< "$work/stand-in.before")" ]] ||
    fail "the vintrel installed before the test did not survive it: before '$(< "$work/stand-in.before")'," \
         "after '$(< "$work/stand-in.after")'"
  end_part throwaway-roots
}

# ---------------------------------------------------------------------------------------------
# In the package's root

apt_get() {
  env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@" > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; return 1; }
}

installed() {
  dpkg-query -W -f='${Status}' vintrel 2> /dev/null | grep -q "install ok installed"
}

# An installed vintrel would turn the install into an upgrade and hide what this one installs.
purge_if_installed() {
  if dpkg-query -W vintrel > /dev/null 2>&1; then
    apt_get purge vintrel
  fi
}

check_installed_files() {
  local file
  for file in /usr/games/vintrel /usr/lib/vintrel/vintrel /usr/share/vintrel/Assets/Texture/Cannon.png \
              /usr/share/vintrel/Assets/Sound/loop1.ogg /usr/share/applications/vintrel.desktop \
              /usr/share/metainfo/org.vintrel.Vintrel.metainfo.xml /usr/share/icons/hicolor/scalable/apps/vintrel.svg \
              /usr/share/man/man6/vintrel.6.gz /usr/share/doc/vintrel/copyright /usr/share/doc/vintrel/changelog.gz; do
    [[ -s $file ]] || fail "the package installed no $file"
  done
  for size in 16 32 48 64 128 256; do
    file=/usr/share/icons/hicolor/${size}x${size}/apps/vintrel.png
    [[ $(identify -format '%wx%h' "$file" 2> /dev/null) == "${size}x${size}" ]] ||
      fail "$file is not a ${size} x ${size} picture"
  done
  check_sound_library
  check_copyright_file /usr/share/doc/vintrel/copyright
  check_font
  desktop-file-validate /usr/share/applications/vintrel.desktop > "$work/desktop.log" 2>&1 ||
    fail "desktop-file-validate: $(cat "$work/desktop.log")"
  # The description names its developers as Debian 12's AppStream 0.16 wants, which 1.0 (Debian 13)
  # still reads but calls deprecated; and 1.0 asks for the game's homepage, when Vintrel has no web
  # site yet. 0.16 knows neither check by name. Anything else fails, as before.
  local known_to_differ=()
  [[ $(appstreamcli --version) =~ version:\ 0\. ]] ||
    known_to_differ=("--override=developer-name-tag-deprecated=pedantic,developer-info-missing=pedantic,url-homepage-missing=pedantic")
  appstreamcli validate --no-net --strict "${known_to_differ[@]}" /usr/share/metainfo/org.vintrel.Vintrel.metainfo.xml \
    > "$work/metainfo.log" 2>&1 || fail "appstreamcli validate: $(cat "$work/metainfo.log")"
}

# The game's sound plays through ALSA's, PulseAudio's or JACK's library, which SFML 2's OpenAL Soft
# and SFML 3's miniaudio load only as the game runs: the package must bring one of them along.
check_sound_library() {
  ldconfig -p | grep -qE '^\s+lib(asound\.so\.2|pulse\.so\.0|jack\.so\.0) ' ||
    fail "the package brought no library the game's sound plays through (ALSA's, PulseAudio's or JACK's)"
}

# Machine-readable (lintian checks its patterns against the source), with the full text of the
# game's licence, crediting the soundfont in the music (FluidR3_GM, by Frank Wen).
check_copyright_file() {
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$1" ||
    fail "$1 is not machine-readable"
  grep -q 'Frank Wen' "$1" || fail "$1 does not credit the FluidR3_GM soundfont"
  grep -q '^ Permission is hereby granted, free of charge' "$1" || fail "$1 has no text of the MIT licence"
}

# The font is Debian's own, with its licence where that package keeps it: the game's name for it
# leads to fonts-dancingscript's file.
check_font() {
  local font=/usr/share/vintrel/Assets/Font/Wonderland.ttf
  [[ $(dpkg-query --search "$(readlink -f "$font")" 2> /dev/null) == fonts-dancingscript:* ]] ||
    fail "$font is not the font of fonts-dancingscript: it leads to '$(readlink -f "$font")'"
}

# check_game_from NAME FOLDER: the menu entry's command (a path, no arguments), run in FOLDER, passes
# the start-up check.
check_game_from() {
  check_start_up "$1" "$2" "$(sed -n 's/^Exec=//p' /usr/share/applications/vintrel.desktop)"
}

# The tools that record the game (../audio/capture.sh) and measure it. Installed only once the
# package's own dependencies are checked: PulseAudio's tools bring a library the game's sound plays
# through, and would hide one the package failed to bring.
capture_tools=(pulseaudio pulseaudio-utils ffmpeg sox)

# check_game_heard: the installed game is heard: what it plays in its first seconds (the music, the
# snowmen's first throws), recorded through the sound library its SFML plays with, peaks over
# -30 dBFS (the music alone reaches -12).
check_game_heard() {
  local library=openal-soft capture=$work/heard environment assignment name restore=() peak
  ! ldd /usr/lib/vintrel/vintrel | grep -q 'libsfml-audio\.so\.3' || library=miniaudio
  apt_get install --no-install-recommends "${capture_tools[@]}"
  mkdir "$capture"
  environment=$("$tests/audio/capture.sh" start "$library" "$capture" float32) ||
    { fail "heard: the capture did not start"; return; }
  # The capture's environment for this game alone: what was set before (ALSOFT_DRIVERS) comes back.
  while IFS= read -r assignment; do
    name=${assignment%%=*}
    if [[ -n ${!name+set} ]]; then restore+=("$name=${!name}"); else restore+=("$name"); fi
    export "${assignment?}"
  done <<< "$environment"
  if start_game_in / "$(sed -n 's/^Exec=//p' /usr/share/applications/vintrel.desktop)"; then
    play_for 4
    quit_game
  fi
  for assignment in "${restore[@]}"; do
    if [[ $assignment == *=* ]]; then export "${assignment?}"; else unset "$assignment"; fi
  done
  "$tests/audio/capture.sh" stop "$library" "$capture" "$work/heard.wav" ||
    { fail "heard: no capture of the installed game"; return; }
  peak=$(sox "$work/heard.wav" -n stats 2>&1 | awk '$1 == "Pk" && $2 == "lev" { print $4 }')
  echo "heard: the installed game's first seconds, through $library, peak at $peak dBFS"
  is_at_least "$peak" -30 || fail "heard: the installed game's first seconds peak at $peak dBFS, silent"
}

# A folder of the player's with an Assets folder in it, whose files have the game's names but hold
# nothing the game could load: were they read, the game would stop with a report.
decoy_folder() {
  local folder=$work/elsewhere file
  (cd /usr/share/vintrel && find Assets -type f) | while read -r file; do
    mkdir -p "$folder/$(dirname "$file")"
    echo "not the game's" > "$folder/$file"
  done
  echo "$folder"
}

check_purged() {
  local path
  ! installed || fail "vintrel is still installed after apt-get purge"
  while read -r path; do
    [[ -d $path && ! -L $path ]] && continue
    [[ ! -e $path && ! -L $path ]] || fail "apt-get purge left $path"
  done < "$work/package-files"
  for path in /usr/share/vintrel /usr/lib/vintrel /usr/share/doc/vintrel; do
    [[ ! -e $path ]] || fail "apt-get purge left the folder $path"
  done
}

# The pedantic notes unstable's lintian has on the source package, which one debian/ folder for
# every release cannot heed (debian/control says why), each as lintian begins it.
known_pedantic=(
  'P: vintrel source: package-uses-old-debhelper-compat-version 13'
  'P: vintrel source: redundant-priority-optional-field'
  'P: vintrel source: redundant-rules-requires-root-no-field'
)

# The package, the source package and the .changes when given, are to be lintian-clean as this
# Debian release's lintian sees them: errors and warnings fail the test (what they cannot help is
# overridden in debian/, with the reason), and so do pedantic notes but the known ones. lintian's
# exit status is 0 when it ran and found nothing --fail-on names, 2 when it found that (or could
# not read a package), 1 when it failed itself; a crash gives others.
check_lintian() {
  local report status=0 packages=("$deb") pedantic
  [[ $source_package == /dev/null ]] || packages+=("$source_package")
  [[ $changes == /dev/null ]] || packages+=("$changes")
  # Its scratch files go into the work folder, which is removed: lintian leaves some behind.
  report=$(TMPDIR=$work lintian --pedantic --fail-on error,warning "${packages[@]}" 2>&1) || status=$?
  report=$(grep -v '^running with root privileges' <<< "$report" || true)
  pedantic=$(grep '^P:' <<< "$report" | grep -vF -f <(printf '%s\n' "${known_pedantic[@]}") || true)
  [[ -z $pedantic ]] || fail "lintian has pedantic notes debian/ can help:"$'\n'"$pedantic"
  if [[ $status -ne 0 ]] && grep -q '^[EW]:' <<< "$report"; then
    fail "lintian reports errors or warnings:"$'\n'"$report"
  elif [[ $status -gt 128 ]]; then
    fail "lintian was killed by SIG$(kill -l "$status"):"$'\n'"$report"
  elif [[ $status -ne 0 ]]; then
    fail "lintian did not run to its end (exit status $status):"$'\n'"$report"
  elif [[ -n $report ]]; then
    echo "lintian's notes:"$'\n'"$report"
  fi
}

in_package_root() {
  deb=$1 source_package=$2 changes=$3 work=$4
  use_screen 1920x1080
  check_lintian
  purge_if_installed
  apt_get update
  apt_get install "$deb"
  installed || fail "apt-get install did not install vintrel"
  dpkg -L vintrel > "$work/package-files"
  check_installed_files
  make_background /usr/share/vintrel/Assets
  check_game_from from-root /
  check_game_from beside-other-assets "$(decoy_folder)"
  check_game_heard
  apt_get purge vintrel
  check_purged
  end_part package-root
}

case ${1:-} in
  --in-namespace) in_namespace "${@:2}" ;;
  --in-package-root) in_package_root "${@:2}" ;;
  *) main "$@" ;;
esac
