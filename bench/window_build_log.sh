#!/usr/bin/env bash
# A build that prints 1,000,000 lines, run by the launcher with its window shown (offscreen) and the
# build log open, beside the same build run headless (`--build`, output to /dev/null) and run on
# the model alone in the same kind of process. Prints each side's best time of 3 alternating runs,
# the ratio window/headless, and the longest event-loop stall (a 1 ms timer probe) with and
# without the window, beside the most processor time the main thread itself used between two
# ticks (a stall longer than that is time the thread was not running: a busy or virtual machine).
# Every windowed run must have handled the build's last line.
#   bench/window_build_log.sh [build folder] [lines]
# On a shared machine run it under the build lock.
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
echo "STEP Linking"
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
minimum() { echo "if ($1 < $2) $1 else $2" | bc; }
# Runs the bench program with the given arguments; prints its stall after checking its result.
measured_build() {
    seconds run "$work/install/bin/bench_window_build" "$@" >"$work/result" 2>"$work/errors" ||
        { cat "$work/errors" "$work/result" >&2; exit 1; }
    local stall own state last
    read -r stall own state last <"$work/result"
    [ "$state" = "built" ] || { echo "the build ended $state" >&2; exit 1; }
    [ "$last" = "STEP Linking" ] ||
        { echo "the build's last line was not handled: $last" >&2; exit 1; }
    echo "$stall $own"
}

best_headless=999999; best_window=999999; best_model=999999
stall_window=0; stall_model=0; work_window=0; work_model=0
for _ in 1 2 3; do
    seconds run "$work/install/bin/tarnveil-launcher" --build >/dev/null ||
        { echo "the headless build failed"; exit 1; }
    best_headless=$(minimum "$(cat "$work/time")" "$best_headless")

    result=$(measured_build) || exit 1
    read -r stall own <<<"$result"
    best_window=$(minimum "$(cat "$work/time")" "$best_window")
    ((stall > stall_window)) && stall_window=$stall
    ((own > work_window)) && work_window=$own

    result=$(measured_build --no-window) || exit 1
    read -r stall own <<<"$result"
    best_model=$(minimum "$(cat "$work/time")" "$best_model")
    ((stall > stall_model)) && stall_model=$stall
    ((own > work_model)) && work_model=$own
done
echo "build printing $lines lines, best of 3:"
echo "  headless --build              ${best_headless} s"
echo "  window shown, build log open ${best_window} s   longest stall ${stall_window} ms, own work in it at most ${work_window} ms"
echo "  model alone, no window        ${best_model} s   longest stall ${stall_model} ms, own work in it at most ${work_model} ms"
echo "ratio window/headless: $(echo "scale=2; $best_window / $best_headless" | bc)"
echo "ratio window/model alone: $(echo "scale=2; $best_window / $best_model" | bc)"
