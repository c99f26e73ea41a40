#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Records what a program plays, in real time and without a sound card, through the sound library the
# game's SFML plays with:
#  - openal-soft (SFML 2): OpenAL Soft's wave-file backend writes the output into the WAV file itself,
#    with its output limiter off, and completes the file when the program closes its audio device;
#  - miniaudio (SFML 3, which embeds it): a PulseAudio server of the capture's own, with one null sink
#    in 32-bit float, which plays in real time; parec records the sink's monitor at a latency of 5 ms
#    (with no low-latency client the sink buffers 2 s, and sounds start up to that late). miniaudio
#    may clip its float output at full scale, so a mix over it shows as samples at 1.
# Usage:
#   capture.sh start LIBRARY FOLDER SAMPLE_TYPE   prints the environment, a VARIABLE=VALUE a line, in
#                                                 which a program plays into the capture
#   capture.sh stop LIBRARY FOLDER WAV            once the program has closed its audio device: ends
#                                                 the recording and writes it to WAV, stereo at
#                                                 44.1 kHz in SAMPLE_TYPE (int16 or float32)
# FOLDER is the capture's own, made empty by the caller; stop ends every process start began, and
# leaves in FOLDER only what start wrote there.
set -euo pipefail

rate=44100

start_openal_soft() {
  local folder=$1 sample_type=$2
  cat > "$folder/alsoft.conf" <<EOF
drivers=wave
sample-type=$sample_type
channels=stereo
frequency=$rate
output-limiter=false

[wave]
file=$folder/capture.wav
EOF
  # ALSOFT_DRIVERS as well: it overrides the configuration's list of drivers.
  echo "ALSOFT_CONF=$folder/alsoft.conf"
  echo "ALSOFT_DRIVERS=wave"
}

stop_openal_soft() {
  local folder=$1 wav=$2
  [[ -s $folder/capture.wav ]] || { echo "capture.sh: OpenAL Soft wrote no capture" >&2; return 1; }
  mv "$folder/capture.wav" "$wav"
}

start_miniaudio() {
  local folder=$1 sample_type=$2
  echo "$sample_type" > "$folder/sample-type"
  # The server's cookie and runtime files stay in the capture's folder.
  mkdir -m 700 "$folder/home" "$folder/runtime"
  HOME=$folder/home XDG_RUNTIME_DIR=$folder/runtime XDG_CONFIG_HOME=$folder/home \
    setsid pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no --high-priority=no \
    --disable-shm=yes --log-target=stderr --log-level=error -n \
    -L "module-native-protocol-unix socket=$folder/socket auth-anonymous=1" \
    -L "module-null-sink sink_name=capture format=float32le rate=$rate channels=2" \
    < /dev/null > /dev/null 2> "$folder/server.log" &
  echo $! > "$folder/server.pid"
  wait_for "the sound server's socket" test -S "$folder/socket" || return
  PULSE_SERVER=unix:$folder/socket HOME=$folder/home XDG_RUNTIME_DIR=$folder/runtime \
    setsid parec --raw --format=float32le --channels=2 --rate=$rate --latency-msec=5 -d capture.monitor \
    < /dev/null > "$folder/capture.f32" 2> "$folder/recorder.log" &
  echo $! > "$folder/recorder.pid"
  # Sounds played before the recorder's first bytes arrive would come late or not at all.
  wait_for "the recorder's first bytes" test -s "$folder/capture.f32" || return
  echo "PULSE_SERVER=unix:$folder/socket"
  echo "PULSE_SINK=capture"
  # The player's own stream is given 100 ms of buffer: with the few milliseconds it would take from the
  # recorder's latency, a busy machine leaves it short, and the sink plays silence for what is late
  # (150 gaps in a second of music, with the test command's builds beside it; none so). Every sound
  # goes through that one stream, so all come as much later, and the checks time them by each other.
  echo "PULSE_LATENCY_MSEC=100"
}

stop_miniaudio() {
  local folder=$1 wav=$2 sample_type codec=pcm_f32le
  end_process "$folder/recorder.pid"
  end_process "$folder/server.pid"
  sample_type=$(< "$folder/sample-type")
  [[ $sample_type == float32 ]] || codec=pcm_s16le
  [[ -s $folder/capture.f32 ]] || { echo "capture.sh: the recorder got nothing" >&2; return 1; }
  ffmpeg -v error -nostdin -y -f f32le -ar "$rate" -ac 2 -i "$folder/capture.f32" -c:a "$codec" "$wav"
  rm -rf "${folder:?}/capture.f32" "${folder:?}/home" "${folder:?}/runtime" "${folder:?}/socket"
}

# wait_for WHAT COMMAND...: until COMMAND succeeds, for at most 20 s; says what never came.
wait_for() {
  local what=$1 tries
  shift
  for ((tries = 0; tries < 400; tries++)); do
    "$@" && return 0
    sleep 0.05
  done
  echo "capture.sh: $what never came" >&2
  return 1
}

# end_process PID_FILE: ends the process and waits until it has gone.
end_process() {
  local pid
  pid=$(< "$1")
  kill "$pid" 2> /dev/null || true
  wait_for "the end of process $pid" gone "$pid"
  rm "$1"
}

# A process that has ended but is not yet reaped still takes signals: where no init reaps orphans (a
# PID namespace whose first process does not wait for them, as in sbuild's unshare mode), the
# server and the recorder stay zombies, and ended they are.
gone() {
  ! kill -0 "$1" 2> /dev/null || [[ $(sed 's/^.*) //' "/proc/$1/stat" 2> /dev/null) == Z* ]]
}

# end_started FOLDER: ends what a start that failed half way began.
end_started() {
  local pid_file
  for pid_file in "$1"/recorder.pid "$1"/server.pid; do
    [[ ! -e $pid_file ]] || end_process "$pid_file"
  done
}

case ${1:-}:${2:-} in
  start:openal-soft) start_openal_soft "$3" "$4" ;;
  stop:openal-soft) stop_openal_soft "$3" "$4" ;;
  start:miniaudio) start_miniaudio "$3" "$4" || { end_started "$3"; exit 1; } ;;
  stop:miniaudio) stop_miniaudio "$3" "$4" ;;
  *)
    echo "Usage: capture.sh start|stop openal-soft|miniaudio FOLDER SAMPLE_TYPE|WAV" >&2
    exit 2 ;;
esac
