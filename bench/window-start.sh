#!/usr/bin/env bash
# The launcher's window from its start to its first drawn frame, and its memory once idle, beside a
# bare Qt Widgets program showing a title, two buttons and a label. Both run under Xvfb with a
# window manager (openbox) and a session bus, alternately; a probe loaded into each notes the
# first image put on the screen (bench_first_frame). The launcher opens on a copy of the demo
# library, never built. Median of RUNS runs each (default 15); the last line is the ratio of the
# medians.
#   bench/window-start.sh [build folder]
# On a shared machine run it under the build lock.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-15}
idle_ms=1500
for tool in Xvfb openbox dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb openbox dbus-daemon)" >&2; exit 1; }
done
if [ -z "${TARNVEIL_BENCH_SESSION:-}" ]; then
    exec env TARNVEIL_BENCH_SESSION=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d /tmp/tarnveil-bench-window-start-XXXXXX)
cleanup() {
    kill "${manager:-}" "${server:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home/.local/share" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cp -a "$source_dir/demo/Steam" "$work/home/.local/share/"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
openbox >/dev/null 2>&1 &
manager=$!
sleep 0.5
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_DATA_HOME XDG_STATE_HOME XDG_CONFIG_HOME

probe="$build/lib/libbench_first_frame_probe.so"
measure() { "$build/bin/bench_first_frame" "$probe" "$idle_ms" "$@"; }
launcher() { HOME="$work/home" measure "$build/bin/tarnveil-launcher"; }
bare() { HOME="$work/home" measure "$build/bin/bench_bare_window"; }

# One start of each first, not counted: the page cache and the font cache.
launcher >/dev/null
bare >/dev/null
launcher_times=(); bare_times=(); launcher_memory=(); bare_memory=()
for _ in $(seq "$runs"); do
    read -r time memory < <(launcher)
    launcher_times+=("$time"); launcher_memory+=("$memory")
    read -r time memory < <(bare)
    bare_times+=("$time"); bare_memory+=("$memory")
done
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
lt=$(median "${launcher_times[@]}"); bt=$(median "${bare_times[@]}")
lm=$(median "${launcher_memory[@]}"); bm=$(median "${bare_memory[@]}")
echo "launcher window to its first frame: median ${lt} ms, resident once idle ${lm} KiB"
echo "bare window to its first frame:     median ${bt} ms, resident once idle ${bm} KiB"
echo "memory launcher - bare: $(((lm - bm) / 1024)) MiB"
echo "ratio launcher/bare, first frame: $(echo "scale=2; $lt / $bt" | bc)"
