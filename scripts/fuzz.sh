#!/usr/bin/env bash
# Builds every fuzz target with clang's libFuzzer and runs each for the given number of seconds:
# the long run by hand, a short one in the test suite.
#   scripts/fuzz.sh [seconds]      (default: 60)
# On a shared machine run it under the build lock.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/install-deps.sh
if ! command -v clang++ >/dev/null || [ ! -d /usr/lib/llvm-14/lib/clang ]; then
    sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi
CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja >/dev/null
cmake --build build-fuzz -j2

for program in build-fuzz/fuzz_*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    target=${program#build-fuzz/fuzz_}
    mkdir -p "build-fuzz/corpus/$target" "fuzz/corpus/$target"
    echo "== fuzz_$target for ${seconds}s"
    "$program" -max_total_time="$seconds" -max_len=65536 -artifact_prefix=build-fuzz/ \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" 2>"build-fuzz/$target.log" ||
        { tail -n 60 "build-fuzz/$target.log" >&2; exit 1; }
    tail -n 1 "build-fuzz/$target.log"
done
