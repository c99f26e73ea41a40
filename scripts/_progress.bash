# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Steps a person can follow through a long run: source it, call start_progress once. Each step says
# when it starts and how it ended, and how long it took; a job run in the background shows its log
# as soon as it ends; and once a minute a line names what is still running, and for how long.

# start_progress: the folder that holds a file for each running step (its start time), and the
# clock that reports on them.
start_progress() {
  progress=$(mktemp -d)
  mkdir "$progress/steps" "$progress/logs"
  export progress
  # In a process group of its own, so that its sleep ends with it.
  # shellcheck disable=SC2016 # expanded by the inner shell
  setsid bash -c 'source "$0"; report_each_minute' "${BASH_SOURCE[0]}" &
  progress_reporter=$!
}

# end_progress: stops the clock and forgets the steps.
end_progress() {
  [[ -z ${progress_reporter:-} ]] || kill -- "-$progress_reporter" 2> /dev/null || true
  [[ -z ${progress:-} ]] || rm -rf "$progress"
}

report_each_minute() {
  local running started name
  while sleep 60; do
    running=$(for step in "$progress"/steps/*; do
                [[ -f $step ]] && read -r started name < "$step" &&
                  echo "$name ($(duration_since "$started"))"
              done | paste -sd ';' | sed 's/;/; /g')
    [[ -z $running ]] || echo "... still running: $running"
  done
}

# duration_since SECONDS_SINCE_EPOCH: "4 min 12 s".
duration_since() {
  local seconds=$(($(date +%s) - $1))
  if ((seconds >= 60)); then
    echo "$((seconds / 60)) min $((seconds % 60)) s"
  else
    echo "$seconds s"
  fi
}

# step NAME COMMAND...: runs COMMAND as the step NAME, its output shown as it comes and kept for the
# line that ends the step; returns its status.
step() {
  local name=$1 log code=0
  shift
  log=$progress/logs/$(step_key "$name")
  step_starts "$name"
  "$@" 2>&1 | tee "$log" || code=${PIPESTATUS[0]}
  step_ends "$name" "$code" "$log"
  return "$code"
}

# in_background NAME COMMAND...: runs COMMAND as the step NAME beside what follows, in a session and
# process group of its own; its log is shown whole the moment it ends. finish_background NAME waits
# for it and returns its status.
declare -A background_pids
in_background() {
  local name=$1
  shift
  step_starts "$name" "in the background"
  # shellcheck disable=SC2016 # expanded by the inner shell
  setsid bash -c 'source "$0"; run_in_background "$@"' "${BASH_SOURCE[0]}" "$name" "$@" &
  background_pids[$name]=$!
}

run_in_background() {
  local name=$1 log code=0
  log=$progress/logs/$(step_key "$name")
  shift
  "$@" > "$log" 2>&1 < /dev/null || code=$?
  echo "--- $name: its log"
  cat "$log"
  step_ends "$name" "$code" "$log"
  return "$code"
}

finish_background() {
  local code=0
  wait "${background_pids[$1]}" || code=$?
  unset "background_pids[$1]"
  return "$code"
}

# end_background: ends what still runs in the background, with everything it started.
end_background() {
  local pid
  for pid in "${background_pids[@]}"; do
    kill -- "-$pid" 2> /dev/null || true
  done
}

# step_key NAME: the name of the step's files: a step's own name may hold a slash.
step_key() {
  printf '%s' "$1" | sha1sum | cut -c1-16
}

step_starts() {
  echo "$(date +%s) $1" > "$progress/steps/$(step_key "$1")"
  echo "==> $1${2:+ ($2)}: started at $(date +%T)"
}

# step_ends NAME STATUS LOG: the step's result, with CTest's count of tests when it ran some.
step_ends() {
  local name=$1 code=$2 tests result step started
  step=$progress/steps/$(step_key "$name")
  read -r started _ < "$step"
  tests=$(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests\? failed out of \([0-9]*\)$/\1 \2/p' "$3" | tail -n 1)
  if [[ $code -eq 0 ]]; then
    result=passed${tests:+, all ${tests#* } tests}
  else
    result="FAILED (exit $code)${tests:+, ${tests% *} of ${tests#* } tests failed}"
  fi
  echo "<== $name: $result, in $(duration_since "$started")"
  rm -f "$step"
}
