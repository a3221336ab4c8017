#!/usr/bin/env bash
# The full demo build (the recompilation of about 1,500 functions) three ways side by side: the
# build script run directly with its output into a file, the launcher's `--build` (output into a
# file) and the launcher's window (offscreen, build log open, bench_window_build without its
# probe). Every one of them starts cold: no venv/, so no Python environment and no compiler cache.
# Then a rebuild through `--build` after a change of VERSION alone, which finds both in venv/.
# Prints each round and the medians: the launcher's time over the direct run's, the rebuild's
# time over the cold build's, and the launcher's own peak memory (VmHWM, sampled every 0.1 s).
#   bench/real-build.sh [build folder]     ROUNDS=3 by default; SIZE=full by default (or small)
# On a shared machine run it under the build lock. A round takes about three minutes on 2 cores.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
rounds=${ROUNDS:-3}
export TARNVEIL_DEMO_SIZE=${SIZE:-full}
work=$(mktemp -d /tmp/tarnveil-bench-real-XXXXXX)
trap 'rm -rf "$work"' EXIT

# An install layout with the shipped tree, and a home whose Steam library holds the demo game.
mkdir -p "$work/install/bin" "$work/install/share/tarnveil-launcher" "$work/home/.local/share"
cp "$build/bin/tarnveil-launcher" "$build/bin/bench_window_build" "$work/install/bin/"
cp -a "$source_dir/resources/src" "$work/install/share/tarnveil-launcher/src"
cp -a "$source_dir/demo/Steam" "$work/home/.local/share/"
shipped="$work/install/share/tarnveil-launcher/src"
game="$work/home/.local/share/Steam/steamapps/common/Tarnveil Remastered/Tarnveil Remastered.app/Contents"
support="$work/home/.local/share/TarnveilRecomp"

in_home=(env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY
    HOME="$work/home" QT_QPA_PLATFORM=offscreen)
# Runs a program with its output into $work/output; sets $seconds to its wall time and $peak to
# its own peak resident memory in KiB (that of the program, which env replaces itself with, not
# of the build's processes).
measure() {
    local start end pid hwm
    peak=0
    start=$(date +%s.%N)
    "$@" >"$work/output" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        hwm=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        [ -n "$hwm" ] && peak=$hwm
        sleep 0.1
    done
    wait "$pid" || { echo "failed: $*" >&2; tail -n 5 "$work/output" >&2; exit 1; }
    end=$(date +%s.%N)
    seconds=$(echo "$end - $start" | bc)
}
# A fresh copy of the tree, as staging makes it, without venv/.
fresh_copy() {
    rm -rf "$work/direct"
    mkdir -p "$work/direct"
    cp -a "$shipped" "$work/direct/src"
}
forget_builds() { rm -rf "$support" "$work/home/.local/state/TarnveilRecomp"; }

printf '%-6s %9s %11s %9s %16s %14s %10s %13s %13s %11s\n' round "direct s" "headless s" \
    "window s" "headless/direct" "window/direct" "rebuild s" "rebuild/cold" "headless MiB" \
    "window MiB"
: >"$work/rows"
for round in $(seq "$rounds"); do
    fresh_copy
    # shellcheck disable=SC2016 # the arguments of that shell
    measure /bin/sh -c 'cd "$1" && exec /bin/sh tools/launcher_build.sh "$2"' sh \
        "$work/direct/src" "$game"
    direct=$seconds
    grep -q '^Built ' "$work/output" || { echo "the direct build did not finish" >&2; exit 1; }
    functions=$(sed -n 's/^Read .*: \([0-9]*\) functions$/\1/p' "$work/output")

    forget_builds
    measure "${in_home[@]}" "$work/install/bin/tarnveil-launcher" --build
    headless=$seconds
    headless_peak=$peak
    [ "$(tail -n 1 "$work/output")" = "build: built" ] || { echo "--build failed" >&2; exit 1; }

    # The same tree with only a new version: the Python environment and the cache are kept.
    echo "bench-$round" >"$shipped/VERSION"
    measure "${in_home[@]}" "$work/install/bin/tarnveil-launcher" --build
    rebuild=$seconds
    [ "$(tail -n 1 "$work/output")" = "build: built" ] || { echo "the rebuild failed" >&2; exit 1; }
    cp "$source_dir/resources/src/VERSION" "$shipped/VERSION"

    forget_builds
    measure "${in_home[@]}" "$work/install/bin/bench_window_build" --no-probe
    window=$seconds
    window_peak=$peak
    read -r _ _ state _ < <(tail -n 1 "$work/output")
    [ "$state" = built ] || { echo "the window's build ended $state" >&2; exit 1; }

    awk -v r="$round" -v d="$direct" -v h="$headless" -v w="$window" -v b="$rebuild" \
        -v hp="$headless_peak" -v wp="$window_peak" 'BEGIN {
        printf "%-6s %9.1f %11.1f %9.1f %16.3f %14.3f %10.1f %13.3f %13.1f %11.1f\n", r, d, h, w,
            h / d, w / d, b, b / h, hp / 1024, wp / 1024 }' | tee -a "$work/rows"
done
echo "demo build at its $TARNVEIL_DEMO_SIZE size ($functions recompiled functions), medians of $rounds rounds:"
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
echo "  launcher --build / direct:  $(awk '{ print $5 }' "$work/rows" | median)   (target at most 1.02)"
echo "  launcher window / direct:   $(awk '{ print $6 }' "$work/rows" | median)   (target at most 1.02)"
echo "  rebuild after VERSION / cold build: $(awk '{ print $8 }' "$work/rows" | median)   (target at most 0.2)"
echo "  launcher's peak memory: --build $(awk '{ print $9 }' "$work/rows" | median) MiB, window $(awk '{ print $10 }' "$work/rows" | median) MiB"
