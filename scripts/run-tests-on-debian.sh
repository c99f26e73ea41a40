#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Builds the game from this working tree and runs its tests (scripts/run-tests.sh) on each Debian
# release named (bookworm, trixie, sid), whichever Debian this machine runs. It all happens in a
# throwaway root: an overlay in a private mount namespace, its writes in memory, over a clean root of
# that release with only the game's build and test packages added (scripts/install-dependencies.sh
# --test). That root is made once with mmdebstrap and kept in ~/.cache/vintrel-roots/
# (scripts/_debian-roots.bash); what the list gains later is installed in the throwaway root. The
# source is read-only there, the build lies in the throwaway root and goes with it, and the build
# and the tests have no network: this machine's own packages and files stay as they are.
# Usage: run-tests-on-debian.sh SUITE[,SUITE...] [CTEST ARGUMENTS...], as root or with sudo -n
# working. It fails when any release fails.
set -euo pipefail
script=$(readlink -f "$0")
source_tree=$(dirname "$(dirname "$script")")
# shellcheck source-path=SCRIPTDIR source=_as-root.bash
source "$source_tree/scripts/_as-root.bash"
# shellcheck source-path=SCRIPTDIR source=_debian-roots.bash
source "$source_tree/scripts/_debian-roots.bash"
build=/var/tmp/vintrel-build

main() {
  [[ $# -ge 1 ]] || { echo "Usage: run-tests-on-debian.sh SUITE[,SUITE...] [CTEST ARGUMENTS...]" >&2; exit 2; }
  is_root || exec sudo -n "$script" "$@"
  local suites suite status=0
  IFS=, read -ra suites <<< "$1"
  for suite in "${suites[@]}"; do
    test_on "$suite" "${@:2}" || status=$?
  done
  return "$status"
}

# test_on SUITE [CTEST ARGUMENTS...]
test_on() {
  local suite=$1 packages clean_root layers status=0
  # It runs where set -e does not hold (main's ||).
  debian_version_suffix "$suite" > /dev/null || return
  packages=$("$source_tree/scripts/install-dependencies.sh" --test --list | paste -sd,)
  clean_root=$(debian_root "$suite" tests --variant=apt --include="$packages")
  echo "Building and testing on $suite, in a throwaway root over $clean_root"
  layers=$(mktemp -d)
  unshare --mount --propagation private -- "$script" --in-namespace "$clean_root" "$layers" "${@:2}" || status=$?
  rmdir "$layers"
  return "$status"
}

in_namespace() {
  local clean_root=$1 layers=$2
  mount -t tmpfs -o mode=700 vintrel-layers "$layers"
  mkdir "$layers"/{upper,work,root}
  root=$layers/root
  mount -t overlay -o "lowerdir=$clean_root,upperdir=$layers/upper,workdir=$layers/work" vintrel-root "$root"
  bind_into_root /proc
  bind_into_root /sys ro
  mount --rbind /dev "$root/dev"
  bind_into_root "$source_tree" ro
  cp --dereference /etc/resolv.conf "$root/etc/resolv.conf"
  in_root "$source_tree/scripts/install-dependencies.sh" --test
  # A network namespace of its own also keeps the tests' X server apart from this machine's.
  in_root --no-network "$script" --in-root "${@:3}"
}

# in_root [--no-network] COMMAND...: runs COMMAND in the throwaway root, with a clean environment.
in_root() {
  local network=()
  if [[ $1 == --no-network ]]; then
    network=(unshare --net)
    shift
  fi
  "${network[@]}" chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 "$@"
}

in_root_build_and_test() {
  cmake -S "$source_tree" -B "$build" -G Ninja -DVINTREL_BUILD_TESTS=ON > /dev/null
  cmake --build "$build"
  "$source_tree/scripts/run-tests.sh" "$build" "$@"
}

case ${1:-} in
  --in-namespace) in_namespace "${@:2}" ;;
  --in-root) in_root_build_and_test "${@:2}" ;;
  *) main "$@" ;;
esac
