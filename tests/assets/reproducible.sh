#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Makes a few assets again in a temporary folder with the build's own commands and compares their
# hashes with the files in the build's Assets folder: the assets must depend on their sources only,
# not on the time, the folder or the run. Picked for what varies most easily: the largest SVGs,
# full of filters, a WAV effect, an Ogg effect and a track rendered by fluidsynth.
# Compares with the last build, so a source changed since then shows as a difference too.
# Usage: reproducible.sh RSVG_CONVERT ASSET_SOURCES BUILD_ASSETS
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../e2e/lib.sh
source "$(dirname "$(readlink -f "$0")")/../e2e/lib.sh"
rsvg_convert=$1 sources=$2 built=$3

make_scratch_folder assets
mkdir -p "$work/Texture" "$work/Sound"

for name in Background Snowman; do
  "$rsvg_convert" "$sources/textures/$name.svg" -o "$work/Texture/$name.png"
done
for file in hit.wav alarm.ogg intro1.ogg; do
  bash "$sources/sounds/${file%.*}.sh" "$work/Sound/$file"
done

for file in Texture/Background.png Texture/Snowman.png Sound/hit.wav Sound/alarm.ogg Sound/intro1.ogg; do
  again=$(sha256sum < "$work/$file" | cut -d ' ' -f 1)
  before=$(sha256sum < "$built/$file" | cut -d ' ' -f 1)
  if [[ "$again" == "$before" ]]; then
    echo "same:   $file $again"
  else
    fail "$file differs: built $before, made again $again"
  fi
done
finish
