# Helpers for the tests that start the real game. Source it; the caller sets -euo pipefail.

# Runs the rest of the calling script inside its own virtual X server of the given size (WIDTHxHEIGHT).
run_inside_xvfb() {
  local size=$1; shift
  if [[ -z "${VINTREL_INSIDE_XVFB:-}" ]]; then
    VINTREL_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 ${size}x24" "$@"
  fi
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  if [[ $failures -gt 0 ]]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}

# Prints the id of the game's window once it is shown; fails after fifteen seconds. One client
# waits rather than many polling, since a burst of X connections can make the game's own one fail.
wait_for_window() {
  timeout 15 xdotool search --sync --onlyvisible --name '^Vintrel$' | head -n 1
}

# Waits up to ten seconds for the process to end and sets exit_code to its exit code, or to "running".
wait_for_exit() {
  local pid=$1
  exit_code=running
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exit_code=0
      wait "$pid" || exit_code=$?
      return
    fi
    sleep 0.1
  done
}

# The normalised root-mean-square difference of two pictures, from 0 (same) to 1.
picture_difference() {
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/' || true
}

# Whether the first number is below the second.
is_below() {
  awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value < limit) }'
}
