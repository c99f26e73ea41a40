#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Tests the Windows build under Wine, on a virtual 1920 x 1080 screen, from the player's zip of this
# build (named as its CPack configuration says; missing, it fails) unpacked into a fresh folder: the
# zip holds the game, OpenAL32.dll, the assets, a README that tells of the console window, and the
# licence and notice of every part, with OpenAL Soft's source and build recipe; neither vintrel.exe
# nor OpenAL32.dll carries the time it was linked; vintrel.exe
# is a console program with an icon and version information that needs no MinGW DLL; it shows the
# whole game and ends with exit code 0 on Escape; with Cannon.png missing it prints the Linux failure
# report and waits for a key, as "pause" does; it passes the Linux end-to-end tests that turn the wheel,
# fire, fly the sled and watch the waves. Then the cross-built tests run under Wine (ctest), and
# must be there: a build without them fails.
# Usage: wine.sh BUILD_DIR, a folder made by scripts/build-windows.sh -DVINTREL_BUILD_TESTS=ON.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$(readlink -f "$0")")/../e2e/lib.sh"
run_inside_xvfb 1920x1080 "$0" "$@"

build=$(readlink -f "$1")
make_scratch_folder wine
use_screen 1920x1080
# Debian 13's Wine server (Wine 10) crashes at start ("free(): invalid pointer") whenever TMPDIR is
# set, even to /tmp: Wine, and so the end-to-end scripts run under it, go without, in /tmp.
unset TMPDIR

# A Wine of its own, quiet, that offers to install neither Mono nor Gecko, and whose menu builder
# does not run: it would write menu entries and file types for the prefix's programs into the
# home folder (~/.config/menus, ~/.local/share/applications, ...). Without a sound card OpenAL
# Soft plays through its silent back-end, as in the Linux tests.
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' \
  ALSOFT_DRIVERS=null

# Debian 12's and 13's Wine put wineserver on the PATH; unstable's keeps it beside Wine's libraries.
wineserver=$(type -P wineserver || compgen -G '/usr/lib/*/wine/wineserver' | head -n 1) ||
  { echo "FAIL: Wine's wineserver is nowhere to be found"; exit 1; }

# Wine's background services inherit the standard streams of the program that starts them, and would
# keep a reader of a later program's output waiting until they end: they are started here, with
# those streams closed, by a server that stays until the end of the test.
start_wine() {
  mkdir -p "$WINEPREFIX"
  "$wineserver" --persistent < /dev/null > /dev/null 2>&1
  wineboot --init < /dev/null > /dev/null 2>&1
  wine cmd /c exit < /dev/null > /dev/null 2>&1
}

# Ends every Windows program of this Wine and its server, and waits for the server to be gone: only
# then may its prefix be removed. Runs before the scratch folder is removed (see at_exit). Debian's
# Wine server makes a folder of its own in /tmp, names it in the prefix (and takes it up again when
# it starts anew), and leaves it there once ended: it goes too.
end_wine() {
  [[ -d $WINEPREFIX ]] || return 0
  "$wineserver" --kill 2> /dev/null || true
  timeout 30 "$wineserver" --wait 2> /dev/null || true
  local server_folder
  server_folder=$(cat "$WINEPREFIX/wineserver" 2> /dev/null) || return 0
  if [[ $server_folder =~ ^wine-[[:alnum:]]+$ ]]; then
    rm -rf "/tmp/$server_folder"
  fi
}

# The zip cpack made of this build: its name is taken from the build's CPack configuration, as the
# folder may also hold zips of other versions, made before.
find_zip() {
  local name
  name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake" 2> /dev/null) || true
  if [[ -z $name ]]; then
    fail "no CPACK_PACKAGE_FILE_NAME in $build/CPackConfig.cmake: not a build folder?"
    finish
  fi
  zip=$build/$name.zip
  if [[ ! -f $zip ]]; then
    fail "no $zip: cpack has not made the zip of this build"
    finish
  fi
  echo "testing $zip"
}

# unpack NAME: unpacks the zip into $work/NAME and prints the folder the game is in.
unpack() {
  unzip -q "$zip" -d "$work/$1"
  echo "$work/$1/$(basename "$zip" .zip)"
}

# ---------------------------------------------------------------------------------------------
# The zip and the executable

check_contents() {
  local game=$1 file
  for file in vintrel.exe OpenAL32.dll README.txt Assets/Texture/Cannon.png Assets/Font/Wonderland.ttf \
              Assets/Shader/Grayscale.frag Assets/Sound/loop1.ogg; do
    [[ -s $game/$file ]] || fail "the zip has no $file"
  done
  # The same files under the same names, byte for byte: a count alone would pass a file renamed,
  # swapped for another or changed.
  local differences
  if ! differences=$(diff -r "$game/Assets" "$build/Assets" 2>&1); then
    fail "the zip's Assets folder differs from the build's: $(head -n 5 <<< "$differences" | tr '\n' ';')"
  fi
  grep -q "A console window opens with the game" "$game/README.txt" ||
    fail "the zip's README does not tell the player of the console window"
  check_licences "$game"
}

# The licence of every part, OpenAL Soft's source beside its DLL, and the FreeType credit line the
# FreeType License asks of the documentation.
check_licences() {
  local game=$1 file
  for file in Vintrel.txt FluidR3_GM.txt Dancing-Script.txt SFML.txt stb_image.txt FreeType.txt FreeType-zlib.txt \
              Ogg.txt Vorbis.txt FLAC.txt MinGW-w64-runtime-and-winpthreads.txt Debian-sources.txt \
              OpenAL-Soft/LGPL.txt OpenAL-Soft/README.txt OpenAL-Soft/build-recipe.txt \
              OpenAL-Soft/openal-soft_1.24.2.orig.tar.gz; do
    [[ -s $game/Licences/$file ]] || fail "the zip has no Licences/$file"
  done
  grep -q "^Copyright (c) 2026 the Vintrel developers$" "$game/Licences/Vintrel.txt" ||
    fail "Licences/Vintrel.txt does not name the game's copyright holders"
  grep -q "winpthreads" "$game/Licences/MinGW-w64-runtime-and-winpthreads.txt" ||
    fail "the MinGW-w64 notices do not cover winpthreads"
  grep -q "Portions of this software are copyright (c) 2024 The FreeType Project" "$game/README.txt" ||
    fail "the zip's README lacks FreeType's credit line"
  check_openal_source "$game/Licences/OpenAL-Soft"
  grep -qx "openal-soft 1:1.24.2-1 (trixie): its upstream tarball alone, without Debian's changes" \
    "$game/Licences/Debian-sources.txt" ||
    fail "Debian-sources.txt does not name OpenAL Soft's source"
}

# The tarball's SHA-256 is the whole field after "SHA-256" in the folder's README: a missing tarball or
# README line gives an empty sum, which must not pass as a match.
check_openal_source() {
  local folder=$1 sum named
  [[ -s $folder/openal-soft_1.24.2.orig.tar.gz ]] || return 0
  sum=$(sha256sum < "$folder/openal-soft_1.24.2.orig.tar.gz" | cut -d' ' -f1)
  named=$(awk '$1 == "SHA-256" { print $2 }' "$folder/README.txt")
  [[ -n $named && $sum == "$named" ]] ||
    fail "OpenAL Soft's source tarball in the zip (SHA-256 $sum) is not the one its README names (${named:-none})"
}

# MinGW's linker writes the time of the link into a program's header (the COFF header's time stamp,
# 8 bytes after "PE\0\0"), unless told not to: then no two builds would be alike.
check_no_link_time() {
  local file=$1 header stamp
  header=$(od -A n -t u4 -j 60 -N 4 "$file" | tr -d ' ')
  stamp=$(od -A n -t u4 -j $((header + 8)) -N 4 "$file" | tr -d ' ')
  [[ $stamp == 0 ]] || fail "$(basename "$file") carries a link time stamp, $stamp"
}

# A console program (subsystem 3, "Windows CUI"), so that a start-up failure has a console to show in.
# libgcc, libstdc++ and winpthread are linked in: the only DLL beside Windows' own is OpenAL32.dll.
check_executable() {
  local exe=$1 headers resources
  headers=$(x86_64-w64-mingw32-objdump -p "$exe")
  grep -q '^Subsystem[[:space:]]*00000003' <<< "$headers" || fail "vintrel.exe is not a console program"
  ! grep -qiE 'DLL Name: (libstdc|libgcc|libwinpthread)' <<< "$headers" ||
    fail "vintrel.exe needs MinGW's DLLs: $(grep -iE 'DLL Name: lib' <<< "$headers" | tr '\n' ' ')"
  grep -q 'DLL Name: OpenAL32.dll' <<< "$headers" || fail "vintrel.exe does not load OpenAL32.dll"
  resources=$(wrestool --list "$exe")
  grep -q -- '--type=14 ' <<< "$resources" || fail "vintrel.exe has no icon"
  grep -q -- '--type=16 ' <<< "$resources" || fail "vintrel.exe has no version information"
  wrestool --extract --type=16 --raw "$exe" | iconv -f UTF-16LE -t UTF-8 | tr -d '\0' |
    grep -q 'Vintrel, a Christmas action game' || fail "vintrel.exe's version information has no description"
}

# ---------------------------------------------------------------------------------------------
# The game under Wine

# make_launcher GAME: a command that starts the Windows game in the folder GAME under Wine, as the
# Linux tests start a Linux build; prints its path.
make_launcher() {
  printf '#!/bin/sh\nexec wine "%s/vintrel.exe"\n' "$1" > "$work/vintrel-under-wine"
  chmod +x "$work/vintrel-under-wine"
  echo "$work/vintrel-under-wine"
}

# Runs the game from the folder: it passes the start-up check, with the wheel in the middle.
check_window() {
  local game=$1
  make_background "$game/Assets"
  check_start_up windows "$game" "$launcher"
  [[ ! -s $work/windows.ppm ]] || check_wheel
}

# The wheel stands at the centre of the screen: its gold teeth, 300 design px out, show in the still
# picture of the start-up check all round (red high, blue well below green, where the sky is blue).
# The cannon, the sled or a snowman may hide a few of the sixteen places looked at.
check_wheel() {
  local angle x y share gold=0
  for angle in $(seq 0 22.5 337.5); do
    read -r x y < <(awk -v a="$angle" 'BEGIN { r = 300; d = a * 3.14159265 / 180
                                             printf "%d %d\n", r * cos(d), r * sin(d) }')
    share=$(box_pixels "$work/windows.ppm" "$(screen_box $((x - 6)) $((y - 6)) $((x + 6)) $((y + 6)))" |
      awk '{ if ($3 >= 120 && $3 >= $5 + 60 && $4 >= $5 + 20) gold++; all++ } END { printf "%.2f\n", gold / all }')
    is_at_least "$share" 0.3 && gold=$((gold + 1))
  done
  ((gold >= 12)) || fail "the wheel is not at the centre: gold at only $gold of 16 places on its rim"
}

# With Cannon.png missing: the report on standard output, as on Linux (Windows ends its lines with
# CR LF), then "pause" waits for a key, with no window open; once its input is closed the game ends
# with exit code 0.
check_startup_failure() {
  local game=$1
  rm "$game/Assets/Texture/Cannon.png"
  check_waits_for_key startup-failure "$game" 'Press any key' '' wine vintrel.exe
  printf 'EXCEPTION: Failed to load resource "[FromFile] Assets/Texture/Cannon.png"\r\n\r\n' > "$work/expected"
  head -c "$(stat -c %s "$work/expected")" "$work/startup-failure.stdout" | cmp -s - "$work/expected" ||
    fail "startup failure: printed '$(cat -A "$work/startup-failure.stdout")'"
}

# The Linux end-to-end test that plays the game with xdotool's key presses, on the Windows game: Wine
# passes the keys on as Linux's X server does. It runs in this script's virtual screen and Wine.
play_end_to_end() {
  echo "e2e.play under Wine:"
  run_and_wait "$(dirname "$(readlink -f "$0")")/../e2e/play.sh" "$launcher" "$1/Assets" ||
    fail "e2e.play under Wine"
}

# The cross-built tests, by ctest under Wine: unit, asset, display and audio tests, in this server's
# virtual screen. They find OpenAL32.dll in the dependency prefix, through WINEPATH. A build made
# without its tests has none to run: that fails too, rather than passing with nothing tested.
# Their windows are left unmanaged: with no window manager to answer, Wine waits two seconds for each
# managed window it closes to be withdrawn, and most tests open and close one (the game's tests took
# 5 min 44 s so, 29 s unmanaged). The game played above keeps Wine's usual managed window.
run_tests() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f < /dev/null > /dev/null 2>&1 ||
    fail "Wine's registry: could not leave the tests' windows unmanaged"
  local dll folder
  dll=$(sed -n 's/^OPENAL_DLL:FILEPATH=//p' "$build/CMakeCache.txt")
  folder=$(winepath -w "$(dirname "$dll")")
  WINEPATH=$folder run_and_wait ctest --test-dir "$build" --output-on-failure --no-tests=error -j 2 ||
    fail "the tests under Wine"
}

at_exit end_wine
find_zip
start_wine
game=$(unpack window)
launcher=$(make_launcher "$game")
check_contents "$game"
check_executable "$game/vintrel.exe"
check_no_link_time "$game/vintrel.exe"
check_no_link_time "$game/OpenAL32.dll"
check_window "$game"
check_startup_failure "$(unpack failure)"
play_end_to_end "$game"
run_tests
finish
