#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. No display or sound card is needed.
#   ./test.sh [--sanitize] [ctest options, such as -R Chain]
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_packages "${PLAY_PACKAGES[@]}" "${DEVELOP_PACKAGES[@]}"
if [[ $preset == sanitize ]]; then
    configure_for_development release
    build release assets
fi
configure_for_development $preset
build $preset
cd "$ROOT"
exec ctest --preset $preset --parallel "$(nproc)" "$@"
