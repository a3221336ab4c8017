#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build and the format and
# clang-tidy checks over it (scripts/lint.sh), then the whole suite on a build that takes the
# POSIX forms of what only Linux offers (src/platform/Os.h), then the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the threaded parts under
# ThreadSanitizer, then every fuzz target for a short while (scripts/fuzz.sh is the long run).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

# CTest counts a skipped test as passed. In CI the script above has installed every
# prerequisite, so a test that skips has lost one, and that fails the run.
ctest_log=$(mktemp)
# Each stage's time, said at the end (also of a run that fails), so that its cost is seen.
stage_times=()
report_times() {
    rm -f "$ctest_log"
    [ "${#stage_times[@]}" -gt 0 ] || return 0
    echo "Time of each stage:"
    printf '  %s\n' "${stage_times[@]}"
}
trap report_times EXIT
stage() {
    local name=$1 started=$SECONDS
    shift
    "$@"
    local took=$((SECONDS - started))
    stage_times+=("$(printf '%-28s %3d min %02d s' "$name" $((took / 60)) $((took % 60)))")
}
fail_on_skips() {
    if [ "${CI:-}" = true ] && grep -q '(Skipped)$' "$ctest_log"; then
        echo "Skipped tests fail the run in CI:" >&2
        grep '(Skipped)$' "$ctest_log" >&2
        return 1
    fi
}

run_suite() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
    cmake --build "$folder" -j2
    ctest --test-dir "$folder" -j2 --output-on-failure | tee "$ctest_log"
    fail_on_skips
}

tsan_suite() {
    scripts/tsan-tests.sh build-tsan | tee "$ctest_log"
    fail_on_skips
}

stage "plain" run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
stage "lint" scripts/lint.sh build
stage "POSIX forms" run_suite build-posix -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARNVEIL_POSIX_FALLBACKS=ON
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    stage "address, undefined behaviour" run_suite build-asan -DCMAKE_BUILD_TYPE=Debug \
    -DTARNVEIL_SANITIZE=address,undefined
stage "threads" tsan_suite
stage "fuzz" scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
