#!/usr/bin/env bash
# Tries to break the game, for longer than the tests do (docs/testing.md).
#   scripts/stress.sh kills [COUNT]               SIGKILL while saving and buying; full and read-only folders
#   scripts/stress.sh fuzz [SECONDS] [TARGET...]  libFuzzer, for so long on each target
#   scripts/stress.sh monkey [HOURS] [SEED]       random play under ASan and UBSan, in hours of game time
#   scripts/stress.sh threads                     the queue, background loading and HTTP under ThreadSanitizer
# JOBS says how many processes share the work.
set -euo pipefail
source "$(dirname "$0")/common.sh"

JOBS=${JOBS:-4}
FUZZ_TARGETS=(tables saves messages moregames sheets skeletons)
export OUT=$ROOT/build/stress BUILD=$ROOT/build

# prepare <preset> <target>
prepare() {
    install_packages "${PLAY_PACKAGES[@]}" "${DEVELOP_PACKAGES[@]}"
    configure_for_development release
    build release assets
    configure_for_development "$1"
    build "$1" assets "$2"
    mkdir -p "$OUT"
    cd "$OUT"
}

# logged <name> <lines> <command...>: keeps the output in a file, and shows its end.
logged() {
    local log=$OUT/$1.log lines=$2
    shift 2
    if "$@" >"$log" 2>&1; then
        echo "--- $log"$'\n'"$(tail -n "$lines" "$log")"
    else
        echo "--- FAILED: $log"$'\n'"$(grep -v "^#[0-9]" "$log" | tail -n 60)"
        return 1
    fi
}

# side_by_side <function> <argument...>: calls it once for each argument, and fails if any call does.
side_by_side() {
    export -f logged "${1:?}"
    printf '%s\n' "${@:2}" | xargs -P "$JOBS" -I {} bash -c "$1 {}"
}

kill_share() {
    logged "kills-$1" 20 "$BUILD/release/tests/bin/scenario-tests" --gtest_filter='DurabilityTest.Kills*'
}

kills() {
    prepare release scenario-tests
    ctest --test-dir "$BUILD/release" --output-on-failure -R DurabilityTest
    export ORVELL_KILLS=$(((${1:-1000} + JOBS - 1) / JOBS))
    side_by_side kill_share $(seq "$JOBS")
}

fuzz_target() {
    mkdir -p "corpus/$1"
    logged "fuzz-$1" 7 "$BUILD/fuzz/orvell-fuzz" --target="$1" --seeds="corpus/$1" "corpus/$1" \
        -max_total_time="$FUZZ_SECONDS" -timeout=60 -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$1-"
}

fuzz() {
    install_packages "${FUZZ_PACKAGES[@]}"
    prepare fuzz orvell-fuzz
    export FUZZ_SECONDS=${1:-600}
    (($# < 2)) || FUZZ_TARGETS=("${@:2}")
    side_by_side fuzz_target "${FUZZ_TARGETS[@]}"
}

monkey_hour() {
    logged "monkey-$1" 1 "$BUILD/sanitize/orvell-monkey" --seed "$1" --minutes 60
}

monkey() {
    prepare sanitize orvell-monkey
    local seed=${2:-1}
    side_by_side monkey_hour $(seq "$seed" $((seed + ${1:-10} - 1)))
}

threads() {
    prepare threads threads-tests
    # This version of the sanitizer cannot start among the widely scattered addresses of newer kernels.
    local fixed_addresses=(setarch -R)
    "${fixed_addresses[@]}" true 2>/dev/null || fixed_addresses=()
    "${fixed_addresses[@]}" "$BUILD/threads/tests/bin/threads-tests" --gtest_repeat="${1:-3}" --gtest_brief=1
}

case ${1:-} in
kills | fuzz | monkey | threads) "$@" ;;
*)
    sed -n '3,7s/^# *//p' "$0" >&2
    exit 2
    ;;
esac
