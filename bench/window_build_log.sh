#!/usr/bin/env bash
# A build that prints 1,000,000 lines, run by the launcher with its window shown (offscreen) and the
# build log open, beside the same build run headless (`--build`, output to /dev/null). Prints each
# side's best time of 3 alternating runs, the ratio, and the longest event-loop stall the window
# saw (a 10 ms timer probe).
#   bench/window_build_log.sh [build folder] [lines]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
lines=${2:-1000000}
work=$(mktemp -d /tmp/tarnveil-bench-window-XXXXXX)
trap 'rm -rf "$work"' EXIT

# An install layout whose shipped tree builds by printing the lines, and a home with the demo game.
mkdir -p "$work/install/bin" "$work/install/share/tarnveil-launcher" "$work/home/.local/share"
cp "$build/bin/tarnveil-launcher" "$build/bin/bench_window_build" "$work/install/bin/"
cp -a "$source_dir/resources/src" "$work/install/share/tarnveil-launcher/src"
cat >"$work/install/share/tarnveil-launcher/src/tools/launcher_build.sh" <<SCRIPT
#!/bin/sh
echo "STEP Compiling"
awk 'BEGIN { for (i = 1; i <= $lines; i++) {
    if (i % 10000 == 0) printf "PROGRESS %d $lines\n", i
    else printf "cc -O2 -c src/recomp/func_%d.c -o build/func_%d.o\n", i, i } }'
mkdir -p "build/Tarnveil Remastered.app/Contents/MacOS"
printf '#!/bin/sh\nexit 0\n' >"build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered"
chmod +x "build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered"
SCRIPT
cp -a "$source_dir/demo/Steam" "$work/home/.local/share/"

run() {
    env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
        QT_QPA_PLATFORM=offscreen "$@"
}
# Runs a command, keeping its wall time in $work/time and returning its status.
seconds() {
    local start end status=0
    start=$(date +%s.%N)
    "$@" || status=$?
    end=$(date +%s.%N)
    echo "$end - $start" | bc >"$work/time"
    return "$status"
}

best_headless=999999; best_window=999999; worst_stall=0
for _ in 1 2 3; do
    seconds run "$work/install/bin/tarnveil-launcher" --build >/dev/null ||
        { echo "the headless build failed"; exit 1; }
    t=$(cat "$work/time")
    best_headless=$(echo "if ($t < $best_headless) $t else $best_headless" | bc)

    seconds run "$work/install/bin/bench_window_build" >"$work/window" 2>"$work/window-errors" ||
        { cat "$work/window-errors"; exit 1; }
    t=$(cat "$work/time")
    best_window=$(echo "if ($t < $best_window) $t else $best_window" | bc)
    read -r stall state <"$work/window"
    [ "$state" = "built" ] || { echo "the windowed build ended $state"; exit 1; }
    ((stall > worst_stall)) && worst_stall=$stall
done
echo "build printing $lines lines: headless ${best_headless} s  window with open log ${best_window} s"
echo "ratio window/headless: $(echo "scale=2; $best_window / $best_headless" | bc)"
echo "longest event-loop stall in the window (10 ms probe): ${worst_stall} ms"
