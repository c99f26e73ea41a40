# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# Helpers for the tests that start the real game. Source it; the caller sets -euo pipefail.

# Mesa keeps the shaders it compiles in a cache in the home folder (~/.cache/mesa_shader_cache*): a
# test leaves nothing there, and compiles the game's few shaders afresh.
export MESA_SHADER_CACHE_DISABLE=true

# ---------------------------------------------------------------------------------------------
# Ending what a test started

# However a script ends (done, failed, an error under set -e, Ctrl-C or a kill), one trap ends the
# processes it started in the background (an xdotool among them could press a key again), lets go
# of the keys it still holds down, ends the game and waits for them all, then runs the functions
# added with at_exit, the last added first: a folder is removed only once nothing writes into it. A
# script adds to it rather than setting a trap of its own, which would replace it. (A SIGKILL, as
# ctest's timeout sends to the whole tree, leaves no chance for any of this; the X server goes with
# it, and the game with its display.)
held_keys=()
started_pids=()
exit_functions=()

# at_exit FUNCTION: runs FUNCTION when the script ends, before those added earlier.
at_exit() {
  exit_functions=("$1" "${exit_functions[@]}")
}

end_of_script() {
  exit_status=$?
  # A command that failed under set -e ends the script without a word of its own.
  ((exit_status == 0 || failures > 0)) || echo "FAIL: a command failed, with exit code $exit_status"
  # A second Ctrl-C must not cut the cleaning up short: it waits a few seconds at most.
  trap '' INT TERM HUP
  local pid function
  for pid in "${started_pids[@]}"; do
    end_process "$pid" 10
  done
  if ((${#held_keys[@]} > 0)); then
    echo "letting go of the keys still held: ${held_keys[*]}"
    release_held_keys 2> /dev/null || true
  fi
  end_game
  for function in "${exit_functions[@]}"; do
    "$function" || true
  done
  exit "$exit_status"
}
trap end_of_script EXIT
# Exiting runs the EXIT trap; the codes are the shell's own for those signals.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# end_process PID [GRACE]: asks the process to end (SIGTERM), gives it GRACE seconds (5 by default)
# before killing it, and waits for it. The script's own children only: others cannot be waited for.
end_process() {
  local pid=$1 tenths=$((${2:-5} * 10))
  if kill -TERM "$pid" 2> /dev/null; then
    while ((tenths-- > 0)) && kill -0 "$pid" 2> /dev/null; do
      sleep 0.1
    done
    kill -KILL "$pid" 2> /dev/null || true
  fi
  wait "$pid" 2> /dev/null || true
}

# end_at_exit PID: a process started in the background, ended with the script unless forgotten
# first (forget_process PID, once it has ended).
end_at_exit() {
  started_pids+=("$1")
}

forget_process() {
  local pid others=()
  for pid in "${started_pids[@]}"; do
    [[ $pid == "$1" ]] || others+=("$pid")
  done
  started_pids=("${others[@]}")
}

# run_and_wait COMMAND...: runs COMMAND in the background and waits for it, so that a signal to the
# script is taken at once, not only after a long COMMAND (another test script, ctest) has ended:
# COMMAND is then ended too. Returns COMMAND's exit code.
run_and_wait() {
  "$@" &
  local pid=$! code=0
  end_at_exit "$pid"
  wait "$pid" || code=$?
  forget_process "$pid"
  return "$code"
}

# end_game: ends the game if it still runs, and waits for it. Under Wine the process is that of
# "wine vintrel.exe", which is the Windows game itself: Wine ends it on SIGTERM.
end_game() {
  [[ -n ${game_pid:-} ]] || return 0
  # A stopped process takes no SIGTERM until it goes on.
  kill -CONT "$game_pid" 2> /dev/null || true
  end_process "$game_pid"
}

# ---------------------------------------------------------------------------------------------
# The game plays while the script waits, and stands still while it looks

# The game plays in real time, and a busy machine takes seconds to look at a picture: had the game
# played on meanwhile, the snowmen would win while the script looked, and a key would be let go
# late. So from its first frame on, the game is stopped (SIGSTOP), and plays only while the script
# waits for it (game_plays). Its monotonic clock, which its steps follow, comes through the library
# HELD_CLOCK_LIBRARY names (ctest sets it; tests/e2e/held_clock.cpp), preloaded: it leaves out the
# time the game stood still, which the script writes to a file before the game goes on (SIGCONT),
# so the game takes up where it stopped, with nothing to catch up on. A second preloaded library
# logs when it takes its steps, in $work/game.steps: a key held down is let go only once the game
# has seen it (see let_game_see_keys). A game started otherwise (the installed package's, Wine's)
# plays in real time throughout.
game_played=0

# is_linux_program FILE: whether FILE is an ELF program (not a launcher script, nor Wine's).
is_linux_program() {
  [[ $(head -c 4 "$1" | od -A n -t x1 | tr -d ' ') == 7f454c46 ]]
}

# hold_preload GAME: the LD_PRELOAD that gives GAME the held clock and the log of its steps
# (STEP_LOG_LIBRARY, tests/e2e/step_log.cpp); AddressSanitizer's runtime, which must come first,
# goes before them in a sanitizer build.
hold_preload() {
  local sanitizer
  sanitizer=$(ldd "$1" | awk '$1 ~ /^libasan[.]so/ { print $3 }')
  echo "${sanitizer:+$sanitizer }$HELD_CLOCK_LIBRARY $STEP_LOG_LIBRARY"
}

# write_stopped_time: writes the time the game has stood still, in microseconds, over the clock
# file's digits in place: the game has it mapped, and a truncated file would take it from under it.
write_stopped_time() {
  printf '%019d' "$game_stopped_for" 1<> "$game_clock_file"
}

# microseconds_now: the real time in microseconds (EPOCHREALTIME's point is the locale's).
microseconds_now() {
  echo "${EPOCHREALTIME//[^0-9]/}"
}

# game_plays COMMAND...: lets the game play while COMMAND runs (a sleep, a key held), then stops
# it again; returns COMMAND's exit code. Adds the time it played to game_played (microseconds).
game_plays() {
  let_game_go_on
  local code=0
  "$@" || code=$?
  stop_game
  return "$code"
}

# stop_game: stops the game if the script holds its clock and it plays, and waits until every one of
# its threads stands: one still running could read the clock as it is rewritten.
stop_game() {
  [[ -n ${game_held:-} && -z ${game_stopped_at:-} && -z ${game_never_stops:-} ]] || return 0
  kill -STOP "$game_pid" 2> /dev/null || return 0
  until all_threads_stopped "$game_pid"; do
    kill -0 "$game_pid" 2> /dev/null || return 0
    sleep 0.01
  done
  game_stopped_at=$(microseconds_now)
  game_played=$((game_played + game_stopped_at - game_went_on_at))
}

# keep_game_playing: from now on the script never stops the game, which plays in real time, its steps
# still logged: for a sound recorded in real time, where every stop would be heard as a silence.
keep_game_playing() {
  game_never_stops=1
}

# all_threads_stopped PID: whether every thread of PID is stopped (or already gone).
all_threads_stopped() {
  local stat line state
  for stat in /proc/"$1"/task/*/stat; do
    read -r line 2> /dev/null < "$stat" || continue
    # The state follows the command's name, in parentheses, which may hold anything.
    state=${line##*) }
    [[ ${state:0:1} == [TtZX] ]] || return 1
  done
}

# let_game_go_on: lets the stopped game go on, its clock's offset moved back by all the time it has
# stood still.
let_game_go_on() {
  [[ -n ${game_stopped_at:-} ]] || return 0
  game_went_on_at=$(microseconds_now)
  game_stopped_for=$((game_stopped_for + game_went_on_at - game_stopped_at))
  write_stopped_time
  game_stopped_at=
  kill -CONT "$game_pid" 2> /dev/null || true
}

# play_for SECONDS: lets the game play for that long.
play_for() {
  game_plays sleep "$1"
}

# play_steps STEPS [LEAST]: lets the game play the time of STEPS steps (60 a second), but at least
# LEAST s (0 unless given) and at most 2 s: a script waiting for a step looks again at least that
# often, to see that the game still runs.
play_steps() {
  play_for "$(awk -v steps="$1" -v least="${2:-0}" 'BEGIN { s = steps / 60; print (s < least ? least : s > 2 ? 2 : s) }')"
}

# ---------------------------------------------------------------------------------------------
# Holding keys down

# press_keys KEY...: presses the keys down, in one xdotool, until release_keys lets go of them; the
# end of the script lets go of those still held, so that no key stays down in the X server.
press_keys() {
  (($# > 0)) || return 0
  held_keys+=("$@")
  local key arguments=()
  for key in "$@"; do
    arguments+=(keydown "$key")
  done
  xdotool "${arguments[@]}"
  [[ -z ${game_steps_file:-} ]] || keys_pressed_at_step=$(steps_taken)
}

# release_keys KEY...: lets go of the keys, in one xdotool, once the game has seen them down.
release_keys() {
  (($# > 0)) || return 0
  let_game_see_keys
  keys_up "$@"
}

# keys_up KEY...: lets go of the keys, in one xdotool, at once.
keys_up() {
  (($# > 0)) || return 0
  local key arguments=()
  for key in "$@"; do
    arguments+=(keyup "$key")
  done
  xdotool "${arguments[@]}"
  forget_keys "$@"
}

# steps_taken: how many steps the game has begun, by the log of them.
steps_taken() {
  echo $(($(stat -c %s "$game_steps_file") / 8))
}

# let_game_see_keys: when the script holds the game, lets it play on until one whole step of it has
# begun after the last keys went down, and has ended: that step has seen them down, however long the
# game went without a step meanwhile. Any step after the game went on looks at the keys afresh; the
# one it was stopped in may have looked before they went down. A key let go unseen would test
# nothing: if 30 s pass without that step, or the game ends, the script ends, failed.
let_game_see_keys() {
  [[ -n ${game_held:-} && -n ${keys_pressed_at_step:-} ]] || return 0
  local deadline=$((SECONDS + 30))
  while (($(steps_taken) < keys_pressed_at_step + 2)); do
    require_game_running
    if ((SECONDS >= deadline)); then
      fail "the game took no whole step within 30 s of the keys going down (at step $keys_pressed_at_step, now $(steps_taken))"
      finish
    fi
    game_plays sleep 0.02
  done
}

# forget_keys KEY...: the keys are no longer held.
forget_keys() {
  local key gone others=()
  for key in "${held_keys[@]}"; do
    for gone in "$@"; do
      [[ $key != "$gone" ]] || continue 2
    done
    others+=("$key")
  done
  held_keys=("${others[@]}")
}

# release_held_keys: lets go of every key still held. Letting go of a key that is not down does
# nothing: the X server drops such a release.
release_held_keys() {
  keys_up "${held_keys[@]}"
}

# sanitizer_reports: prints what AddressSanitizer or UndefinedBehaviorSanitizer reported of the game
# started last: in its standard error, or, when ASAN_OPTIONS or UBSAN_OPTIONS give a log_path, in the
# file they write there for its process (LOG_PATH.PID). Prints nothing when they reported nothing.
sanitizer_reports() {
  grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$work/game.stderr" || true
  local options path
  for options in "${ASAN_OPTIONS:-}" "${UBSAN_OPTIONS:-}"; do
    path=$(tr ':,' '\n' <<< "$options" | sed -n 's/^log_path=//p' | tail -n 1)
    [[ -z $path || $path == stderr || $path == stdout || ! -e $path.$game_pid ]] || cat "$path.$game_pid"
  done
}

# hold_key KEY SECONDS: holds KEY down while the game plays for that long, and on until it has seen
# it down (release_keys). The key goes down and up while the game stands still, so that the hold
# lasts as long in the game however slowly xdotool starts on a busy machine.
hold_key() {
  press_keys "$1"
  play_for "$2"
  release_keys "$1"
}

# hold_key_for_steps KEY STEPS: holds KEY down while the game takes exactly STEPS steps, by the log
# of them and its gate: on a busy machine a second of play brings fewer steps, and then a burst of
# them to catch up, so a key held for a time would do less, or more.
hold_key_for_steps() {
  # The Windows game under Wine logs no steps: it plays in real time, 60 steps a second.
  if [[ -z ${game_steps_file:-} ]]; then
    hold_key "$1" "$(awk -v steps="$2" 'BEGIN { print steps / 60 }')"
    return
  fi
  press_keys "$1"
  local until=$((keys_pressed_at_step + $2))
  allow_steps "$until"
  play_until_step "$until" "$1: the game took fewer than $2 steps in 60 s with the key down"
  release_keys "$1"
  allow_steps "$any_number_of_steps"
}

# play_until_step COUNT FAILURE: lets the game play until its log shows COUNT steps taken. Should it
# end, or take fewer within 60 s, the script ends, failed (with FAILURE for the latter).
play_until_step() {
  local deadline=$((SECONDS + 60))
  while (($(steps_taken) < $1)); do
    require_game_running
    ((SECONDS < deadline)) || { fail "$2"; finish; }
    play_steps $(($1 - $(steps_taken)))
  done
}

# allow_steps COUNT: the game may take no more than COUNT steps in all, from now on (the step log's
# gate, tests/e2e/step_log.cpp), rewritten in place like the clock file.
any_number_of_steps=999999999999999999
allow_steps() {
  printf '%019d' "$1" 1<> "$game_gate_file"
}

# ---------------------------------------------------------------------------------------------
# Running the tests

# Runs the rest of the calling script inside its own virtual X server of the given size (WIDTHxHEIGHT).
# The tests run side by side, and xvfb-run -a takes the first free display number without a lock:
# starting the search at a random number keeps two tests that start together from taking the same.
run_inside_xvfb() {
  local size=$1; shift
  if [[ -z "${VINTREL_INSIDE_XVFB:-}" ]]; then
    VINTREL_INSIDE_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 ${size}x24 -noreset" "$@"
  fi
}

failures=0
# The case under test, where a script tests one thing several ways: its failures begin with its name.
case_name=
fail() {
  echo "FAIL: ${case_name:+$case_name: }$*"
  failures=$((failures + 1))
}

# The script's name says which test passed or failed, in a log of many.
finish() {
  local test
  test=$(basename "$0" .sh)
  report_tool_failures
  if [[ $failures -gt 0 ]]; then
    echo "$test: $failures check(s) failed"
    exit 1
  fi
  echo "$test: all checks passed"
}

# Prints the id of the game's window once it is shown; fails after thirty seconds (a busy machine
# and a sanitizer build start slowly). One client waits rather than many polling, since a burst of X
# connections can make the game's own one fail. xdotool gives up with an X error when a window it
# looks into is destroyed meanwhile, as Wine's short-lived helper windows are: then it looks again.
wait_for_window() {
  local deadline=$((SECONDS + 30)) window
  while ((SECONDS < deadline)); do
    window=$(timeout "$(seconds_until "$deadline")" xdotool search --sync --onlyvisible --name '^Vintrel$' 2> /dev/null |
             head -n 1) || true
    if [[ -n $window ]]; then
      echo "$window"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Waits up to thirty seconds for the process to end and sets exit_code to its exit code, or to "running".
wait_for_exit() {
  local pid=$1
  exit_code=running
  for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exit_code=0
      wait "$pid" || exit_code=$?
      return
    fi
    sleep 0.1
  done
}

# seconds_until DEADLINE: the whole seconds left until DEADLINE (a value of SECONDS), at least 1:
# the second may tick between a look at the deadline and this, and "timeout 0" means no limit at all.
seconds_until() {
  local left=$(($1 - SECONDS))
  echo $((left < 1 ? 1 : left))
}

# poll_until SECONDS CHECK [ARGUMENTS...]: runs CHECK, which takes a fresh screenshot and looks at
# it, again and again, letting the game play a fifth of a second between, until it succeeds or
# SECONDS have passed; then returns 1. The seconds are those the game played, once its clock is held
# (see game_plays), real ones before. On a busy machine the game draws few frames and a screenshot
# may show one from a while ago, so a test waits for what it needs to see rather than sleeping a
# fixed time and looking once. Ends the script if the game ends, or if a picture tool failed inside
# CHECK: a check runs as a condition, where set -e does not end the script (see image_tool). CHECK
# returns 1 for "not yet"; more is an error (grep's 2, a comparison of no number), which ends it too.
poll_until() {
  local deadline=$((SECONDS + $1)) played_until seen
  played_until=$((game_played + $1 * 1000000))
  shift
  while true; do
    [[ -z ${game_pid:-} ]] || require_game_running
    seen=0
    "$@" || seen=$?
    require_no_tool_failures
    ((seen != 0)) || return 0
    if ((seen > 1)); then
      fail "the check '$*' could not look: exit code $seen"
      finish
    fi
    if [[ -n ${game_held:-} ]]; then
      ((game_played < played_until)) || return 1
    else
      ((SECONDS < deadline)) || return 1
    fi
    game_plays sleep 0.2
  done
}

# Whether the first number is below the second.
is_below() {
  compare_numbers "$1" '<' "$2"
}

# Whether the first number is at least the second.
is_at_least() {
  compare_numbers "$1" '>=' "$2"
}

# compare_numbers VALUE OPERATOR LIMIT, OPERATOR < or >=: whether it holds. A value that is no number
# (an empty reading, "nan", an error message) makes it fail, with a word on standard error: compared
# as text, it could pass.
compare_numbers() {
  awk -v value="$1" -v operator="$2" -v limit="$3" 'BEGIN {
    number = "^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$"
    if (value !~ number || limit !~ number) {
      printf "not a number to compare: \"%s\" %s \"%s\"\n", value, operator, limit > "/dev/stderr"
      exit 2
    }
    exit !(operator == "<" ? value + 0 < limit + 0 : value + 0 >= limit + 0)
  }'
}

# ---------------------------------------------------------------------------------------------
# Starting, keeping and ending the game

# e2e_begin WIDTHxHEIGHT GAME ASSETS [MORE...]: the opening of an end-to-end script, given the
# script's own arguments. Runs the script again inside its own virtual X server of that size, sets
# game and assets, makes the work folder with the assets in it, maps the design area onto the screen
# and scales the background to it (make_background).
e2e_begin() {
  local size=$1
  shift
  run_inside_xvfb "$size" "$0" "$@"
  # shellcheck disable=SC2034  # game is for the calling script
  game=$1 assets=$2
  make_work_folder "$assets"
  use_screen "$size"
  make_background "$assets"
}

# make_work_folder ASSETS: makes a scratch folder $work holding a link to the assets (see
# make_scratch_folder).
make_work_folder() {
  make_scratch_folder e2e
  ln -s "$1" "$work/Assets"
}

# make_scratch_folder NAME: makes the folder $work in the temporary folder. Its pictures, captures
# and Wine prefixes fill hundreds of megabytes, so it is removed when the script ends, however it
# ends; with VINTREL_KEEP_TEST_FILES=1 it is kept to look at, and its place is printed.
make_scratch_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/vintrel-$1.XXXXXX")
  tool_failures_file=$work/failed-tools
  at_exit keep_or_remove_work_folder
}

keep_or_remove_work_folder() {
  [[ -n ${work:-} && -d $work ]] || return 0
  if [[ ${VINTREL_KEEP_TEST_FILES:-} == 1 ]]; then
    # A test run through sudo gives them to the developer who asked for them.
    [[ -z ${SUDO_UID:-} ]] || chown -R "$SUDO_UID:${SUDO_GID:-}" "$work"
    echo "test files kept in $work"
    return
  fi
  rm -rf "$work"
  if [[ $failures -gt 0 || ${exit_status:-0} -ne 0 ]]; then
    echo "test files removed; VINTREL_KEEP_TEST_FILES=1 keeps them for a look"
  fi
}

# make_run_folder NAME: makes the folder $run, $work/NAME, for the pictures of one game or case.
make_run_folder() {
  run=$work/$1
  mkdir -p "$run"
}

# start_game_in FOLDER GAME: starts the game in FOLDER, with its output in $work/game.stdout and
# .stderr, and waits for its window and its first frame in it; sets game_pid. From then on the game
# plays only while the script lets it (game_plays), if ctest gave it the held clock. Fails and
# returns 1 when no window appears; ends the script when the window stays black.
start_game_in() {
  local hold=()
  game_clock_file='' game_steps_file='' game_gate_file='' keys_pressed_at_step='' game_held='' game_stopped_at=''
  game_stopped_for=0 game_went_on_at=$(microseconds_now)
  if [[ -n ${HELD_CLOCK_LIBRARY:-} ]] && is_linux_program "$2"; then
    game_clock_file=$work/game.clock game_steps_file=$work/game.steps game_gate_file=$work/game.gate
    write_stopped_time
    : > "$game_steps_file"
    allow_steps "$any_number_of_steps"
    hold=(LD_PRELOAD="$(hold_preload "$2")" HELD_CLOCK_FILE="$game_clock_file" STEP_LOG_FILE="$game_steps_file"
      STEP_GATE_FILE="$game_gate_file")
  fi
  (cd "$1" && exec env "${hold[@]}" "$2" < /dev/null > "$work/game.stdout" 2> "$work/game.stderr") &
  game_pid=$!
  if ! wait_for_window > /dev/null; then
    fail "no window titled Vintrel appeared; the game printed '$(cat "$work/game.stdout")'" \
      "and '$(tail -n 3 "$work/game.stderr")'"
    end_game
    unset game_pid
    return 1
  fi
  wait_for_first_frame
  [[ -z $game_clock_file ]] || hold_game_clock
}

# hold_game_clock: from now on the game plays only while the script lets it. The loader skips a
# preload it cannot find with no more than a message, and the game would then race the script again.
hold_game_clock() {
  local library
  for library in "$HELD_CLOCK_LIBRARY" "$STEP_LOG_LIBRARY"; do
    grep -q "$(basename "$library")" "/proc/$game_pid/maps" ||
      { fail "the game runs without $(basename "$library"): $(grep -m 1 ld.so "$work/game.stderr")"; finish; }
  done
  game_held=1
  stop_game
}

# start_game GAME: starts the game in $work (start_game_in) for a script that plays it, with its clock
# held; ends the script when it does not start. A game of ours run unheld would race the script and
# could give another verdict on a busy machine: without the libraries that hold it, that fails.
start_game() {
  if is_linux_program "$1" && [[ -z ${HELD_CLOCK_LIBRARY:-} || -z ${STEP_LOG_LIBRARY:-} ]]; then
    fail "HELD_CLOCK_LIBRARY and STEP_LOG_LIBRARY must name the libraries that hold the game (ctest sets them)"
    finish
  fi
  start_game_in "$work" "$1" || finish
}

# Ends the script when the game is no longer running (it crashed or quit on its own).
require_game_running() {
  if ! kill -0 "$game_pid" 2> /dev/null; then
    local code=0
    wait "$game_pid" || code=$?
    fail "the game ended on its own during the test, with exit code $code; it said: $(tail -n 3 "$work/game.stderr")"
    finish
  fi
}

# quit_game [COMMAND...]: ends the game with COMMAND, by default a press of Escape: it must end with
# exit code 0 and print nothing.
quit_game() {
  local how=("$@")
  ((${#how[@]} > 0)) || how=(xdotool key Escape)
  require_game_running
  let_game_go_on
  game_held=
  "${how[@]}"
  wait_for_exit "$game_pid"
  if [[ $exit_code == running ]]; then
    fail "still running after '${how[*]}'"
    end_game
  else
    [[ $exit_code -eq 0 ]] || fail "exit code $exit_code after '${how[*]}'"
    [[ ! -s "$work/game.stdout" ]] || fail "the game printed '$(cat "$work/game.stdout")'"
  fi
}

# check_start_up NAME FOLDER GAME [QUIT_COMMAND...]: the start-up check of every build and package.
# The game, started in FOLDER, must show its window with the whole design area scaled to the screen
# (check_display, which keeps its still picture in $work/NAME.ppm), and QUIT_COMMAND (Escape by
# default) must end it quietly with exit code 0. Failures begin with NAME.
check_start_up() {
  case_name=$1
  if start_game_in "$2" "$3"; then
    check_display "$1"
    quit_game "${@:4}"
    # Gone for good: nothing may look for it any more (poll_until would take it as crashed).
    unset game_pid
  fi
  case_name=
}

# check_waits_for_key NAME FOLDER REPORT ANSWER COMMAND...: a game that cannot start, run by COMMAND
# in FOLDER with its standard output in $work/NAME.stdout and its input from a pipe, must print
# REPORT within 30 s and then wait for a key with no window open: it still runs 2 s later. Once
# ANSWER is typed and the pipe closed, it must end with exit code 0. Failures begin with NAME.
check_waits_for_key() {
  local name=$1 folder=$2 report=$3 answer=$4
  shift 4
  case_name=$name
  mkfifo "$work/$name.keyboard"
  # There before the game writes to it: grep's look at a missing file would be an error (poll_until).
  : > "$work/$name.stdout"
  (cd "$folder" && exec timeout 60 "$@" < "$work/$name.keyboard" > "$work/$name.stdout" 2> "$work/$name.stderr") &
  local pid=$!
  end_at_exit "$pid"
  exec 3> "$work/$name.keyboard"
  if poll_until 30 grep -qF "$report" "$work/$name.stdout"; then
    sleep 2
    kill -0 "$pid" 2> /dev/null || fail "ended without waiting for a key"
    ! xdotool search --name '^Vintrel$' > /dev/null || fail "a window is open while it waits"
  else
    fail "no report within 30 s: printed '$(cat "$work/$name.stdout")'"
  fi
  printf '%s' "$answer" >&3
  exec 3>&-
  wait_for_exit "$pid"
  end_process "$pid"
  forget_process "$pid"
  [[ $exit_code == 0 ]] || fail "exit code $exit_code once its input was answered and closed"
  case_name=
}

# play_games TIMES GOAL PLAY: plays a game with PLAY NAME, its pictures in $run ($work/NAME), until
# one ends without the snowmen winning first; PLAY calls snowmen_won when they won (the picture
# turned gray). They win after 25 s or so unless the wheel fights back: a test that needs longer
# plays again, up to TIMES games, and fails if they won every one before GOAL. A failure says enough:
# no game follows it. PLAY runs as a plain command, so that any command failing in it ends the script.
play_games() {
  local times=$1 goal=$2 play=$3 number
  for ((number = 1; number <= times; number++)); do
    make_run_folder "$play-$number"
    game_won_by_snowmen=
    "$play" "$play-$number"
    [[ -n $game_won_by_snowmen && $failures -eq 0 ]] || return 0
    echo "$play-$number: the snowmen put out the wheel's lights before $goal (the picture is gray)"
  done
  fail "the snowmen won $times times before $goal"
}

# snowmen_won: what a play of play_games calls when the snowmen won its game.
snowmen_won() {
  game_won_by_snowmen=1
}

# ---------------------------------------------------------------------------------------------
# Pictures are measured with ImageMagick. Version 7 (Debian 13) is called as magick, and warns
# when called as convert; version 6 (Debian 12) knows only convert.
magick_program=magick
command -v magick > /dev/null || magick_program=convert

# The checks that poll_until runs, and the measures they take in command substitutions and
# pipelines, run where set -e ends nothing: a screenshot that failed would leave the last one in
# place, a measure that failed would read as "not yet". So every call of the picture tools goes
# through image_tool, which records a failure in $tool_failures_file, wherever it ran; poll_until
# ends the script on one, and finish fails on any left.
import() { image_tool import "$@"; }
magick() { image_tool "$magick_program" "$@"; }
identify() { image_tool identify "$@"; }

# image_tool PROGRAM ARGUMENTS...: runs PROGRAM; if it fails, records how and returns its exit code.
image_tool() {
  local code=0
  command "$@" || code=$?
  ((code == 0)) || printf '%s (exit code %d)\n' "$*" "$code" >> "${tool_failures_file:?no scratch folder for the record of failed tools}"
  return "$code"
}

# require_no_tool_failures: ends the script, failed, if a picture tool has failed.
require_no_tool_failures() {
  [[ ! -s ${tool_failures_file:-/nonexistent} ]] || finish
}

# report_tool_failures: a failure for each picture tool that failed, once.
report_tool_failures() {
  [[ -s ${tool_failures_file:-/nonexistent} ]] || return 0
  local failed
  while IFS= read -r failed; do
    fail "a picture tool failed: $failed"
  done < "$tool_failures_file"
  : > "$tool_failures_file"
}

# ---------------------------------------------------------------------------------------------
# The design area on the screen: 1920 x 1080 px with the origin at the centre, x right, y down,
# scaled to fit the screen and centred on it.

# use_screen WIDTHxHEIGHT: the screen the helpers below map the design area onto.
use_screen() {
  screen_width=${1%x*}
  screen_height=${1#*x}
}

# screen_box X0 Y0 X1 Y1: prints the crop geometry (WxH+X+Y) of the screen pixels that show the
# design rectangle from (X0, Y0) to (X1, Y1).
screen_box() {
  awk -v x0="$1" -v y0="$2" -v x1="$3" -v y1="$4" -v w="$screen_width" -v h="$screen_height" 'BEGIN {
    f = 1920 / w; if (1080 / h > f) f = 1080 / h
    left = int(x0 / f + w / 2); top = int(y0 / f + h / 2)
    right = int(x1 / f + w / 2 + 0.5); bottom = int(y1 / f + h / 2 + 0.5)
    if (right <= left) right = left + 1
    if (bottom <= top) bottom = top + 1
    printf "%dx%d+%d+%d\n", right - left, bottom - top, left, top }'
}

# ---------------------------------------------------------------------------------------------
# The whole design area on the screen (the window tests, on Linux and under Wine)

# The share (0-1) of the pixels in a design rectangle that have the colour of the wave's progress
# bar: strongly red or strongly green. The sky around the bar is nearly black.
bar_share() {
  local picture=$1; shift
  box_pixels "$picture" "$(screen_box "$@")" | awk '{
    r = $3; g = $4; b = $5
    high = r > g ? r : g; low = r > g ? g : r
    if (high >= 100 && high - low >= 80 && b <= high - 60) bar++
    all++
  } END { printf "%.2f\n", bar / all }'
}

# check_bar PICTURE X0 Y0 X1 Y1 WANTED: WANTED is "bar" (at least 70 % bar-coloured) or "sky" (at
# most 10 %). Adds what is wrong to problems.
check_bar() {
  local picture=$1 wanted=$6 share
  share=$(bar_share "$picture" "$2" "$3" "$4" "$5")
  if [[ $wanted == bar ]]; then
    is_at_least "$share" 0.7 || problems+=("the progress bar is missing $2,$3..$4,$5 (design px): only $share of it has the bar's colour")
  else
    is_below "$share" 0.1 || problems+=("the progress bar reaches beyond its place, to $2,$3..$4,$5 (design px): $share of it has the bar's colour")
  fi
}

# display_right NAME: whether a fresh still picture shows the whole design area, scaled to the
# screen; sets problems to what it found wrong. The HUD's bar runs from x = -900 to 900 at y = -520 to
# -508 (design px), so it must be there just inside both ends and not just beyond them, nor above or
# below it. A view that cropped the centre, or scaled or shifted it, would fail. Compares with the
# background ($background, made by make_background).
display_right() {
  local picture=$work/$1.ppm
  problems=()
  take_still_screenshot "$picture"
  check_bar "$picture" -898 -517 -886 -511 bar
  check_bar "$picture" 886 -517 898 -511 bar
  check_bar "$picture" -8 -517 8 -511 bar
  check_bar "$picture" -935 -517 -908 -511 sky
  check_bar "$picture" 908 -517 935 -511 sky
  check_bar "$picture" -8 -538 8 -528 sky
  check_bar "$picture" -8 -502 8 -492 sky

  # Low at both sides of the wheel the world draws little (snow, now and then a sugar stick): there
  # the background must show, scaled to the screen. A 20 px shift differs by about 0.15 there, the
  # centre of the background unscaled on a 1280 x 720 screen by about 0.4.
  local box difference
  for box in "-620 280 -340 530" "340 280 620 530"; do
    # shellcheck disable=SC2086  # the box is four numbers
    difference=$(region_difference "$picture" "$background" "$(screen_box $box)")
    is_below "$difference" 0.06 || problems+=("the background at $box (design px) differs from the one scaled to the screen by $difference")
  done
  ((${#problems[@]} == 0))
}

# check_display NAME: a snowman walking by at the top (its orange carrot is bar-coloured) or a sugar
# stick can cover a place for a while, so still pictures are taken until one shows the display right,
# for at most 30 s. A wrong view shows wrong in every one: then the last one's problems fail.
check_display() {
  local problem
  if ! poll_until 30 display_right "$1"; then
    for problem in "${problems[@]}"; do
      fail "$problem"
    done
  fi
}

# ---------------------------------------------------------------------------------------------
# Pictures of the screen. PPM: writing PNG takes seconds on a busy machine.

# take_screenshot FILE.ppm: 8 bits a channel, as the screen has; 16 would double what is written and read.
# The last one goes first: a failed import must not leave it to be looked at again.
take_screenshot() {
  rm -f "$1"
  import -window root -depth 8 "$1"
}

# game_clock PICTURE [late]: the steps (1/60 s of game time) since the wave began, as the picture
# shows them. The HUD's progress bar grows green over red by one design px a step from x = -900; it
# is drawn over everything but the snow. The last column of its middle rows that is green (green at
# least 80 above red) ends it. A snowflake lying on the end hides it: this then reads up to 24 steps
# early, or with "late" as many late, taking the first red column after the green instead. Prints 0
# before the first frame; the clock stands still once the game is lost.
game_clock() {
  magick "$1" -crop "$(screen_box -900 -517 900 -510)" +repage -depth 8 -compress none ppm:- |
    awk -v f="$(design_factor)" -v late="${2:-}" '
      # A plain PPM: P3, width, height, 255, then red, green and blue of each pixel, row by row.
      { for (i = 1; i <= NF; i++) token[count++] = $i }
      END {
        width = token[1]
        for (at = 4; at + 2 < count; at += 3) {
          column = ((at - 4) / 3) % width
          if (token[at + 1] - token[at] >= 80 && column + 1 > end) end = column + 1
        }
        red = width
        for (at = 4; at + 2 < count; at += 3) {
          column = ((at - 4) / 3) % width
          if (token[at] - token[at + 1] >= 80 && column >= end && column < red) red = column
        }
        printf "%d\n", (late ? red : end) * f + 0.5
      }'
}

# game_lost PICTURE: whether the picture is gray, as the game draws it once the snowmen have won.
game_lost() {
  is_below "$(mean_saturation "$1")" 0.1
}

# wait_for_first_frame: waits up to thirty seconds for the game to draw in its window, which stays
# black until then, and keeps the first picture in colour in $work/first-frame.ppm. Ends the script
# if none comes.
wait_for_first_frame() {
  if ! poll_until 30 shows_colour; then
    fail "the game drew nothing in colour within 30 s of showing its window"
    end_game
    finish
  fi
}

# shows_colour: whether a fresh screenshot is in colour, as the game is from its first frame: the
# night sky is deep blue, the wheel gold and green.
shows_colour() {
  take_screenshot "$work/first-frame.ppm"
  is_at_least "$(mean_saturation "$work/first-frame.ppm")" 0.3
}

# The game time that has passed, in steps, by the clocks of pictures: count_game_time_from PICTURE
# starts counting at the clock a picture shows (at 0 when there is none), game_time_in PICTURE adds
# what the clock of a fresh screenshot shows beyond the highest one seen so far. A wave lasts 1800
# steps, less when its snowmen are all gone, then the clock starts again from 0: a clock far below
# the highest seen is that of a new wave. Counting it from the new wave's start leaves out the end of
# the one before, so a wait lasts longer, never shorter; so does a snowflake on the clock, as the
# count starts from the latest reading and goes on from the earliest.
count_game_time_from() {
  clock_max=0
  [[ -z ${1:-} ]] || clock_max=$(game_clock "$1" late)
  game_time=0
}

game_time_in() {
  take_screenshot "$1"
  local clock
  clock=$(game_clock "$1")
  if ((clock < clock_max - 100)); then
    game_time=$((game_time + clock))
    clock_max=$clock
  elif ((clock > clock_max)); then
    game_time=$((game_time + clock - clock_max))
    clock_max=$clock
  fi
}

# wait_for_game_time STEPS PICTURE: takes screenshots into PICTURE until the game time counted has
# reached STEPS, or the game is lost (its clock stands still then), or thirty seconds have passed
# (then returns 1).
wait_for_game_time() {
  poll_until 30 game_time_reached "$1" "$2"
}

game_time_reached() {
  # The game plays only while let to, so it is let to play the steps still wanted, and no picture
  # can show them sooner.
  play_steps "$(($1 - game_time))"
  game_time_in "$2"
  ((game_time >= $1)) || game_lost "$2"
}

# picture_from_step STEP PICTURE: leaves in PICTURE a screenshot of a frame from the game's step STEP
# or later, by the first wave's clock it shows, letting the game play on until one is shown: the
# screen may lag far behind the game on a busy machine, and a picture taken some steps after a key
# went down may still show a frame from before it.
picture_from_step() {
  local deadline=$((SECONDS + 60)) clock
  while :; do
    take_screenshot "$2"
    clock=$(game_clock "$2")
    ((clock < $1)) || return 0
    ((SECONDS < deadline)) || { fail "no frame from step $1 shown within 60 s (the last one showed $clock)"; return 1; }
    play_steps "$(($1 - clock))"
  done
}

# let_game_time_pass STEPS PICTURE: waits for STEPS of game time after the frame a fresh screenshot
# shows, and leaves in PICTURE the first screenshot past them. The screen may lag behind the game,
# but never runs ahead of it: the wait is at least that long.
let_game_time_pass() {
  take_screenshot "$2"
  count_game_time_from "$2"
  wait_for_game_time "$1" "$2"
}

# take_still_screenshot FILE.ppm: the median, channel by channel, of three screenshots, each at least
# 21 steps of game time after the one before. Snowflakes fall 35 px in that time, more than their
# 24 px size, so a flake mostly covers a pixel in only one of the three and drops out (now and then
# two flakes leave a remnant); whatever stands still stays.
take_still_screenshot() {
  local base=${1%.*}
  take_screenshot "$base.1.ppm"
  count_game_time_from "$base.1.ppm"
  wait_for_game_time 21 "$base.2.ppm" || true
  wait_for_game_time 42 "$base.3.ppm" || true
  # The median of a, b and c is max(min(a, b), min(max(a, b), c)): a tenth of the work of
  # -evaluate-sequence median, which takes seconds on a busy machine.
  magick "$base.1.ppm" "$base.2.ppm" -compose darken -composite \
    \( "$base.1.ppm" "$base.2.ppm" -compose lighten -composite "$base.3.ppm" -compose darken -composite \) \
    -compose lighten -composite "$1"
}

# box_pixels FILE GEOMETRY: prints "COLUMN ROW R G B" (0-255, place within the box) for every
# pixel of a small crop.
box_pixels() {
  magick "$1" -crop "$2" +repage -depth 8 txt:- |
    awk -F'[ ,:()]+' 'NR > 1 { print $1, $2, $3, $4, $5 }'
}

# colour_mask FILE GEOMETRY LOW HIGH OUT: writes a black-and-white picture of the crop, white where
# each of red, green and blue lies within LOW and HIGH ("R,G,B", 0-255, both included).
colour_mask() {
  local file=$1 geometry=$2 out=$5 low high
  IFS=, read -r -a low <<< "$3"
  IFS=, read -r -a high <<< "$4"
  local steps=() channel
  for channel in 0 1 2; do
    steps+=( \( -clone "$channel" -threshold "$(awk -v v="${low[$channel]}" 'BEGIN { print (v - 0.5) / 2.55 }')%" \)
             \( -clone "$channel" -threshold "$(awk -v v="${high[$channel]}" 'BEGIN { print (v + 0.5) / 2.55 }')%" -negate \) )
  done
  magick "$file" -crop "$geometry" +repage -alpha off -separate "${steps[@]}" -delete 0-2 \
    -evaluate-sequence min "$out"
}

# white_count MASK: the number of white pixels of a black-and-white picture.
white_count() {
  magick "$1" -format '%[fx:int(mean*w*h+0.5)]\n' info:
}

# both_masks A B OUT: white where both masks are white.
both_masks() {
  magick "$1" "$2" -compose multiply -composite "$3"
}

# mean_saturation FILE [GEOMETRY]: the mean HSL saturation (0-1) of the picture or of a crop of it.
mean_saturation() {
  magick "$1" -crop "${2:-100%x100%+0+0}" +repage -alpha off -sample 25% -colorspace HSL -channel G -separate \
    -format '%[fx:mean]\n' info:
}

# make_background ASSETS: the background picture of the assets scaled to the screen as the game shows
# it (on a 16:9 screen; others get bands), in $work/background.ppm, named by $background.
make_background() {
  background=$work/background.ppm
  magick "$1/Texture/Background.png" -resize "${screen_width}x${screen_height}!" -alpha off "$background"
}

# region_difference A B GEOMETRY: the normalised root-mean-square difference of two pictures within
# a crop, from 0 (same) to 1.
region_difference() {
  magick "$1" "$2" -crop "$3" +repage -alpha off -metric RMSE -compare -format '%[distortion]\n' info:
}

# Design px per screen px.
design_factor() {
  awk -v w="$screen_width" -v h="$screen_height" 'BEGIN { f = 1920 / w; if (1080 / h > f) f = 1080 / h; print f }'
}

# sled_red_mask PICTURE GEOMETRY OUT: colour_mask of the sled's deep red paint (red at least 110,
# green at most 45, blue at most 60) in a crop of the picture.
sled_red_mask() {
  colour_mask "$1" "$2" 110,0,0 255,45,60 "$3"
}

# trail_sparks PICTURE: the number of orange or yellow pixels (red at least 150, green 60 to 230,
# blue at most 50) of the sled's trail above the wheel and below the HUD, leaving out those within
# 20 px of the sled's deep red: its gold trim and yellow parcel would count too.
trail_sparks() {
  local box
  box=$(screen_box -400 -495 400 -330)
  colour_mask "$1" "$box" 150,60,0 255,230,50 "$1.orange.pgm"
  sled_red_mask "$1" "$box" "$1.red.pgm"
  magick "$1.red.pgm" -morphology Dilate Disk:20 -negate "$1.free.pgm"
  both_masks "$1.orange.pgm" "$1.free.pgm" "$1.sparks.pgm"
  white_count "$1.sparks.pgm"
}

# keep_picture NAME FILE: when VINTREL_E2E_PICTURES names a folder, writes the screenshot FILE there
# as NAME.png, for the README; otherwise does nothing. Scaled to 960 x 540: small enough to keep in
# the repository, large enough to see the game by.
keep_picture() {
  [[ -n ${VINTREL_E2E_PICTURES:-} ]] || return 0
  mkdir -p "$VINTREL_E2E_PICTURES"
  magick "$2" -alpha off -resize 960x540 -depth 8 "$VINTREL_E2E_PICTURES/$1.png"
}

# keep_animation NAME FILE: when VINTREL_E2E_PICTURES names a folder, writes the animated WebP FILE
# there as NAME.webp, as it is: the test that makes it makes it small enough for the repository.
keep_animation() {
  [[ -n ${VINTREL_E2E_PICTURES:-} ]] || return 0
  mkdir -p "$VINTREL_E2E_PICTURES"
  cp "$2" "$VINTREL_E2E_PICTURES/$1.webp"
}
