#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vintrel developers
# SPDX-License-Identifier: MIT

# Prints what the latest entry of debian/changelog says, where the version and the release
# date are written once:
#   changelog.sh version   the version, 1.0.0
#   changelog.sh epoch     the date as seconds since 1970, for SOURCE_DATE_EPOCH: archives made with
#                          it carry the release's date in place of the time they were made, so a
#                          rebuild gives the same bytes
#   changelog.sh notes     the entry's text
set -euo pipefail
changelog=$(dirname "$(readlink -f "$0")")/../debian/changelog
case ${1:-} in
  version) sed -n '1s/^vintrel (\([^)]*\)).*/\1/p' "$changelog" ;;
  epoch) date -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)" +%s ;;
  notes) sed -n '3,/^ -- /{/^ -- /d; s/^  //; p}' "$changelog" ;;
  *)
    echo "Usage: changelog.sh version|epoch|notes" >&2
    exit 2 ;;
esac
