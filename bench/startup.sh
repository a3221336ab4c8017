#!/usr/bin/env bash
# Headless start to the game line for a missing game, beside a bare Qt program that starts one
# child process and prints a line. Best of 30 runs each, alternating.
#   bench/startup.sh [build folder]
set -euo pipefail
build=${1:-build}
home=$(mktemp -d /tmp/tarnveil-bench-home-XXXXXX)
trap 'rm -rf "$home"' EXIT

millis() { local start end; start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N); echo $(((end - start) / 1000)); }
best_launcher=999999999; best_bare=999999999
for _ in $(seq 30); do
    t=$(millis env HOME="$home" "$build/bin/tarnveil-launcher" --play)
    ((t < best_launcher)) && best_launcher=$t
    t=$(millis "$build/bin/bench_bare_start")
    ((t < best_bare)) && best_bare=$t
done
echo "launcher --play, missing game: ${best_launcher} us  bare Qt + one child: ${best_bare} us"
echo "ratio launcher/bare: $(echo "scale=2; $best_launcher / $best_bare" | bc)"
