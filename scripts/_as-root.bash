# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Running commands as root, for the scripts that install packages or mount throwaway roots: source it.
# Run as root (as CI runs), they need no sudo; run as a user, sudo.

# is_root: whether this runs as root.
is_root() {
  [[ $(id -u) -eq 0 ]]
}

# as_root [-n] COMMAND...: runs COMMAND as root: as it is when this runs as root, else through sudo,
# which with -n must not ask for a password but fail instead.
as_root() {
  local sudo=(sudo)
  if [[ $1 == -n ]]; then
    sudo+=(-n)
    shift
  fi
  if is_root; then
    "$@"
  else
    "${sudo[@]}" "$@"
  fi
}
