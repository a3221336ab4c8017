#!/usr/bin/env bash
# The full demo build (the recompilation of about 1,500 functions) three ways side by side: the
# build script run directly with its output into a file, the launcher's `--build` (output into a
# file) and the launcher's window (offscreen, build log open, bench_window_build without its
# probe). Every one of them starts cold: no venv/, so no Python environment and no compiler cache.
# Then a rebuild through `--build` after a change of VERSION alone, which finds both in venv/.
# For each: the wall time, the processor time of everything that ran (GNU time), and, for the
# launcher, its own processor time and peak memory (VmHWM), sampled every 0.1 s from /proc.
# Prints each round and the medians of the ratios: the launcher's time over the direct run's
# (wall and processor time), the rebuild's over the cold build's, and the launcher's own processor
# time over all the build's. On a shared machine the build's own times vary by several percent
# from run to run; the last ratio is the launcher's cost whatever else the machine does.
#   bench/real-build.sh [build folder]     ROUNDS=3 by default; SIZE=full by default (or small)
# On a shared machine run it under the build lock. A round takes about three minutes on 2 cores.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
rounds=${ROUNDS:-3}
export TARNVEIL_DEMO_SIZE=${SIZE:-full}
ticks=$(getconf CLK_TCK)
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
# Runs a program under GNU time with its output into $work/output. Sets $seconds (wall), $cpu (the
# processor time of the program and of every process it waited for), $own (the program's own
# processor time) and $peak (its own peak resident memory, KiB). The program is the one env
# replaces itself with: the launcher, not the build's processes.
measure() {
    local timer pid="" stat hwm user system
    own=0
    peak=0
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$@" >"$work/output" 2>&1 &
    timer=$!
    while kill -0 "$timer" 2>/dev/null; do
        [ -n "$pid" ] ||
            pid=$(cut -d ' ' -f 1 "/proc/$timer/task/$timer/children" 2>/dev/null || true)
        if [ -n "$pid" ] && stat=$(cat "/proc/$pid/stat" 2>/dev/null); then
            own=$(awk -v t="$ticks" '{ sub(/.*\) /, ""); print ($12 + $13) / t }' <<<"$stat")
            hwm=$(awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
            [ -n "$hwm" ] && peak=$hwm
        fi
        sleep 0.1
    done
    wait "$timer" || { echo "failed: $*" >&2; tail -n 5 "$work/output" >&2; exit 1; }
    read -r seconds user system <"$work/time"
    cpu=$(echo "$user + $system" | bc)
}
# A fresh copy of the tree, as staging makes it, without venv/.
fresh_copy() {
    rm -rf "$work/direct"
    mkdir -p "$work/direct"
    cp -a "$shipped" "$work/direct/src"
}
forget_builds() { rm -rf "$support" "$work/home/.local/state/TarnveilRecomp"; }
ratio() { echo "scale=3; $1 / $2" | bc; }
percent() { echo "scale=2; 100 * $1 / $2" | bc; }

: >"$work/rows"
for round in $(seq "$rounds"); do
    fresh_copy
    # shellcheck disable=SC2016 # the arguments of that shell
    measure /bin/sh -c 'cd "$1" && exec /bin/sh tools/launcher_build.sh "$2"' sh \
        "$work/direct/src" "$game"
    grep -q '^Built ' "$work/output" || { echo "the direct build did not finish" >&2; exit 1; }
    functions=$(sed -n 's/^Read .*: \([0-9]*\) functions$/\1/p' "$work/output")
    direct=$seconds direct_cpu=$cpu

    forget_builds
    measure "${in_home[@]}" "$work/install/bin/tarnveil-launcher" --build
    [ "$(tail -n 1 "$work/output")" = "build: built" ] || { echo "--build failed" >&2; exit 1; }
    headless=$seconds headless_cpu=$cpu headless_own=$own headless_peak=$peak

    # The same tree with only a new version: the Python environment and the cache are kept.
    echo "bench-$round" >"$shipped/VERSION"
    measure "${in_home[@]}" "$work/install/bin/tarnveil-launcher" --build
    [ "$(tail -n 1 "$work/output")" = "build: built" ] || { echo "the rebuild failed" >&2; exit 1; }
    cp "$source_dir/resources/src/VERSION" "$shipped/VERSION"
    rebuild=$seconds

    forget_builds
    measure "${in_home[@]}" "$work/install/bin/bench_window_build" --no-probe
    read -r _ _ state _ < <(tail -n 1 "$work/output")
    [ "$state" = built ] || { echo "the window's build ended $state" >&2; exit 1; }
    window=$seconds window_cpu=$cpu window_own=$own window_peak=$peak

    echo "round $round                      wall s   processor s   launcher's own: s     MiB"
    printf '  direct                     %8.1f %13.1f\n' "$direct" "$direct_cpu"
    printf '  --build                    %8.1f %13.1f %21.2f %7.1f\n' "$headless" "$headless_cpu" \
        "$headless_own" "$(echo "$headless_peak / 1024" | bc -l)"
    printf '  window                     %8.1f %13.1f %21.2f %7.1f\n' "$window" "$window_cpu" \
        "$window_own" "$(echo "$window_peak / 1024" | bc -l)"
    printf '  --build after new VERSION  %8.1f\n' "$rebuild"
    echo "$(ratio "$headless" "$direct") $(ratio "$window" "$direct")" \
        "$(ratio "$headless_cpu" "$direct_cpu") $(ratio "$window_cpu" "$direct_cpu")" \
        "$(ratio "$rebuild" "$headless") $headless_own $window_own" \
        "$(percent "$headless_own" "$headless_cpu") $(percent "$window_own" "$window_cpu")" \
        "$(echo "$headless_peak / 1024" | bc -l) $(echo "$window_peak / 1024" | bc -l)" \
        >>"$work/rows"
done

median() {
    awk -v c="$1" '{ print $c }' "$work/rows" | sort -g |
        awk '{ v[NR] = $1 } END { printf "%.3f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "demo build at its $TARNVEIL_DEMO_SIZE size ($functions recompiled functions), medians of $rounds rounds:"
echo "  --build over direct:  wall $(median 1), processor $(median 3)   (target at most 1.02)"
echo "  window over direct:   wall $(median 2), processor $(median 4)   (target at most 1.02)"
echo "  rebuild after a new VERSION over the cold --build: $(median 5)   (target at most 0.2)"
echo "  the launcher's own processor time: --build $(median 6) s, window $(median 7) s;" \
    "in percent of the build's: --build $(median 8) %, window $(median 9) %"
echo "  the launcher's peak memory: --build $(median 10) MiB, window $(median 11) MiB"
