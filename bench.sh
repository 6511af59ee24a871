#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and prints each figure beside its target
# (docs/performance.md). No display or sound card is needed; a quiet machine is.
#   ./bench.sh [--quick] [Google Benchmark's options, such as --benchmark_filter=Frame]
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages "${PLAY_PACKAGES[@]}" "${DEVELOP_PACKAGES[@]}"
configure_for_development release
build release orvell-bench
exec "$ROOT/build/release/orvell-bench" "$@"
