#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Starts the real game where there is no sound device at all: no sound card, no sound server and no
# driver that could stand in for one. The game must start and show its window, play on in silence,
# the cannon firing, and end quietly with exit code 0 on Escape.
# Usage: no-sound-device.sh GAME ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$(readlink -f "$0")")/lib.sh"
e2e_begin 1920x1080 "$@"

# OpenAL Soft (SFML 2) is given only a driver that does not exist. miniaudio (SFML 3) finds no
# PulseAudio server at the socket named, no ALSA device in an empty configuration, and no JACK
# server, which it may not start.
: > "$work/no-devices.conf"
export ALSOFT_DRIVERS=none PULSE_SERVER=unix:$work/no-server ALSA_CONFIG_PATH=$work/no-devices.conf \
  JACK_NO_START_SERVER=1

check_start_up silent "$work" "$game"
start_game "$game"
press_keys Up
play_for 2
release_keys Up
play_for 1
quit_game
echo "no sound device: the game started, played and quit"
finish
