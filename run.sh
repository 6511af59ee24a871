#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: try --help.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages "${PLAY_PACKAGES[@]}"
# A folder that test.sh has set up stays as it is; a new one needs no test libraries.
[[ -f $ROOT/build/release/build.ninja ]] || configure release -DORVELL_TESTS=OFF
build release orvell-cascade assets
exec "$ROOT/build/release/orvell-cascade" "$@"
