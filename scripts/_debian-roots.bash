# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Clean roots of the Debian releases Vintrel is made for, for the scripts that build or test in them:
# source it. mmdebstrap makes each from Debian's archive once; they are kept in
# ~/.cache/vintrel-roots/ as tarballs, which Debian's tools unpack afresh for each run and bring up
# to date there with apt before they use them: sbuild, autopkgtest (-U) and piuparts.

debian_roots=${XDG_CACHE_HOME:-$HOME/.cache}/vintrel-roots
# The Debian releases Vintrel is made for, oldest first: 12, 13 and unstable, whose package serves
# testing too (both have SFML 3, and a package enters Debian through unstable).
debian_suites=(bookworm trixie sid)

# debian_version_suffix SUITE: what the version of the package for SUITE adds to the source's. A
# stable release's package sorts below the plain version, which is unstable's, and 12's below 13's:
# upgrading a machine from 12 to 13, or to testing, upgrades the game with it. Not Debian's own
# suffixes (+debNuM, ~debNuM, ~bpoN), which its stable updates and backports use.
debian_version_suffix() {
  case $1 in
    bookworm) echo '~debian12' ;;
    trixie) echo '~debian13' ;;
    sid) echo '' ;;
    *)
      echo "Vintrel is made for Debian's bookworm, trixie and sid, not '$1'" >&2
      return 2 ;;
  esac
}

# debian_package_suite VERSION: the Debian release a package of version VERSION is made for.
debian_package_suite() {
  local suite suffix
  for suite in "${debian_suites[@]}"; do
    suffix=$(debian_version_suffix "$suite")
    [[ -n $suffix && $1 == *"$suffix" ]] && { echo "$suite"; return; }
  done
  [[ $1 =~ ^[0-9][0-9.]*$ ]] && { echo sid; return; }
  echo "a version of Vintrel's packages ends in ~debianNUMBER or in a digit, not '$1'" >&2
  return 2
}

# debian_sources SUITE: the suites of Debian's archive a root of SUITE takes its packages from: the
# release itself, and for a stable release its updates and its security updates (unstable has none).
debian_sources() {
  echo "deb http://deb.debian.org/debian $1 main"
  [[ $1 == sid ]] && return
  echo "deb http://deb.debian.org/debian $1-updates main"
  echo "deb http://deb.debian.org/debian-security $1-security main"
}

# debian_apt_options: mmdebstrap's options for the roots' apt (which mmdebstrap also writes into the
# root, for the apt that brings it up to date later), taken from this machine's apt. Unstable's
# Release files carry a Valid-Until date, which a mirror that is not kept current lets pass: where
# this machine's apt takes such a Release file, so do the roots'; where it does not, neither do they.
debian_apt_options() {
  if [[ $(apt-config dump Acquire::Check-Valid-Until) == 'Acquire::Check-Valid-Until "false";' ]]; then
    echo '--aptopt=Acquire::Check-Valid-Until "false"'
  fi
}

# debian_root SUITE NAME MMDEBSTRAP_OPTION...: prints the path of the root NAME of SUITE in the
# cache, a tarball (NAME ends in .tar.zst or .tar.gz), made first when missing with the options
# given. Two runs at once, from two clones, share the cache: the first makes the root while the
# other waits on the root's lock, then takes it.
debian_root() {
  local suite=$1 name=$2 root=$debian_roots/$1-$2 making sources apt_options lock
  mkdir -p "$debian_roots"
  exec {lock}> "$debian_roots/.$1-$2.lock"
  flock "$lock"
  if [[ ! -e $root ]]; then
    # Made under another name, so that a root cut short is never taken for a whole one.
    making=$debian_roots/making-$suite-$name
    rm -rf "$making"
    echo "Making a clean $suite root in $root" >&2
    # Explicit returns: it runs in a command substitution, where set -e does not hold.
    mapfile -t sources < <(debian_sources "$suite")
    mapfile -t apt_options < <(debian_apt_options)
    if ! with_progress "making the $suite root $name" \
           mmdebstrap --quiet "${apt_options[@]}" "${@:3}" "$suite" "$making" "${sources[@]}" >&2; then
      # Quiet, mmdebstrap does not say why apt failed: this is the likely reason on unstable.
      [[ ${#apt_options[@]} -gt 0 ]] ||
        echo "Was a Release file of $suite past its Valid-Until? This machine's apt refuses those" \
          "(apt-config dump Acquire::Check-Valid-Until), and so do the roots'." >&2
      exec {lock}>&-
      return 1
    fi
    mv "$making" "$root" || { exec {lock}>&-; return 1; }
    echo "Made $root" >&2
  fi
  exec {lock}>&-
  echo "$root"
}

# debian_suite_name SUITE: the release as a person names it.
debian_suite_name() {
  case $1 in
    bookworm) echo "Debian 12" ;;
    trixie) echo "Debian 13" ;;
    sid) echo "Debian unstable" ;;
  esac
}

# with_progress WHAT COMMAND...: runs COMMAND, and says on stderr once a minute that WHAT still
# runs, and for how long: a long step is not taken for a stuck one.
with_progress() {
  local what=$1 started=$SECONDS ticker status=0
  shift
  (while sleep 60; do echo "... still $what ($(((SECONDS - started) / 60)) min)" >&2; done) &
  ticker=$!
  "$@" || status=$?
  kill "$ticker" 2> /dev/null
  wait "$ticker" 2> /dev/null || true
  return "$status"
}

# with_subordinate_ids COMMAND...: sbuild's and autopkgtest's unshare mode maps the root's users
# onto the subordinate ids that /etc/subuid and /etc/subgid give whoever runs it. A user usually has
# some; root usually has none, and is lent a range in a mount namespace of its own, so that this
# machine's files stay as they are. The one namespace left of ours: neither tool can lend it.
with_subordinate_ids() {
  local user
  user=$(id -un)
  if grep -q "^$user:" /etc/subuid 2> /dev/null && grep -q "^$user:" /etc/subgid 2> /dev/null; then
    "$@"
  elif is_root; then
    # Written whole and then renamed: another run may be reading it.
    mkdir -p "$debian_roots"
    echo "root:1000000:65536" > "$debian_roots/subordinate-ids.$$"
    mv -f "$debian_roots/subordinate-ids.$$" "$debian_roots/subordinate-ids"
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare --mount --propagation private -- bash -c '
      mount --bind "$1" /etc/subuid && mount --bind "$1" /etc/subgid && "${@:2}"' \
      with_subordinate_ids "$debian_roots/subordinate-ids" "$@"
  else
    echo "unshare mode needs a range of subordinate ids for $user in /etc/subuid and /etc/subgid" >&2
    return 1
  fi
}
