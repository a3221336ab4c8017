#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build, then the whole suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the threaded parts under
# ThreadSanitizer, then every fuzz target for a short while (scripts/fuzz.sh is the long run).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

run_suite() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
    cmake --build "$folder" -j2
    ctest --test-dir "$folder" -j2 --output-on-failure
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DTARNVEIL_SANITIZE=address,undefined
scripts/tsan-tests.sh build-tsan
scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
