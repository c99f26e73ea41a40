#!/usr/bin/env bash
# Tests the Debian package as a player meets it, on a virtual 1920 x 1080 screen: lintian runs to its
# end and finds no error in it (its warnings are listed); installed with apt-get, its menu entry and
# description pass their validators, and the menu entry's command shows the whole game and ends with
# exit code 0 on Escape, started from / and from a folder with an Assets folder of its own, which the
# game must not read; purged, nothing of it is left.
# Usage: deb.sh PACKAGE.deb. It installs and purges the package vintrel, with sudo unless run as root.
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/../e2e/lib.sh"
run_inside_xvfb 1920x1080 "$0" "$@"

deb=$(readlink -f "$1")
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
work=$(mktemp -d "${TMPDIR:-/tmp}/vintrel-package.XXXXXX")
use_screen 1920x1080
# Without a sound card OpenAL Soft plays through its silent back-end, as in the other tests.
export ALSOFT_DRIVERS=null

apt_get() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@" > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; return 1; }
}

installed() {
  dpkg-query -W -f='${Status}' vintrel 2> /dev/null | grep -q "install ok installed"
}

# A package left by a failed run would hide what this one installs; this one is not left behind.
purge_if_installed() {
  if dpkg-query -W vintrel > /dev/null 2>&1; then
    apt_get purge vintrel
  fi
}

end() {
  purge_if_installed || true
  keep_or_remove_work_folder
}
trap end EXIT

# ---------------------------------------------------------------------------------------------
# The package and its files

# lintian's exit status is 0 when it ran and found nothing --fail-on names, 2 when it found that (or
# could not read the package), 1 when it failed itself; a crash or a missing lintian gives others.
check_lintian() {
  local report status=0
  report=$(lintian --fail-on error "$deb" 2>&1) || status=$?
  report=$(grep -v '^running with root privileges' <<< "$report" || true)
  if [[ $status -ne 0 ]] && grep -q '^E:' <<< "$report"; then
    fail "lintian reports errors:"$'\n'"$report"
  elif [[ $status -ne 0 ]]; then
    fail "lintian did not run to its end (exit status $status):"$'\n'"$report"
  elif [[ -n $report ]]; then
    echo "lintian's warnings:"$'\n'"$report"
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
  desktop-file-validate /usr/share/applications/vintrel.desktop > "$work/desktop.log" 2>&1 ||
    fail "desktop-file-validate: $(cat "$work/desktop.log")"
  appstreamcli validate --no-net /usr/share/metainfo/org.vintrel.Vintrel.metainfo.xml > "$work/metainfo.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/metainfo.log")"
}

# ---------------------------------------------------------------------------------------------
# The installed game

# check_game_from NAME FOLDER: the menu entry's command, run in FOLDER, shows the whole game and ends
# with exit code 0 on Escape, printing nothing.
check_game_from() {
  local name=$1 folder=$2 command
  command=$(sed -n 's/^Exec=//p' /usr/share/applications/vintrel.desktop)
  # shellcheck disable=SC2086  # the command is a path and no arguments
  (cd "$folder" && exec $command < /dev/null > "$work/game.stdout" 2> "$work/game.stderr") &
  game_pid=$!
  if ! wait_for_window > /dev/null; then
    fail "$name: no window titled Vintrel appeared; it printed '$(cat "$work/game.stdout")'"
    kill "$game_pid" 2> /dev/null || true
    unset game_pid
    return
  fi
  wait_for_first_frame
  check_display "$name"
  quit_game
  unset game_pid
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

# ---------------------------------------------------------------------------------------------
# Purging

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

check_lintian
purge_if_installed
apt_get install "$deb"
installed || fail "apt-get install did not install vintrel"
dpkg -L vintrel > "$work/package-files"
check_installed_files
screen_background /usr/share/vintrel/Assets "$work/background.ppm"
check_game_from from-root /
check_game_from beside-other-assets "$(decoy_folder)"
apt_get purge vintrel
check_purged
finish
