#!/usr/bin/env bash
# A headless start that does the model's whole start-up beside a bare Qt program that starts its
# event loop and prints a line. The launcher runs `--play` on a copy of the demo library that was
# never built: it reads the settings, scans the Steam roots, checks the game (its digest kept
# after the first starts) and the build state, and refuses to play. Its libraries are listed
# first: a headless start maps no GUI library. Best and median of 30 runs each, alternating.
#   bench/startup.sh [build folder]
set -euo pipefail
build=${1:-build}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
launcher="$build/bin/tarnveil-launcher"
bare="$build/bin/bench_bare_start"
home=$(mktemp -d /tmp/tarnveil-bench-home-XXXXXX)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.local/share"
cp -a "$source_dir/demo/Steam" "$home/.local/share/"
# Both programs start with this environment, the launcher straight from the shell as the bare one.
export HOME="$home"
unset XDG_DATA_HOME XDG_STATE_HOME XDG_CONFIG_HOME
run_launcher() { "$launcher" --play; }

line=$(run_launcher | head -n 1)
[[ "$line" == "game: "*" (ok)" ]] || { echo "unexpected game line: $line" >&2; exit 1; }
gui=$(LD_DEBUG=libs run_launcher 2>&1 >/dev/null | grep 'calling init' | grep -E 'libQt6(Gui|Widgets)|tarnveil-window' || true)
[ -z "$gui" ] || { echo "the headless start loaded GUI libraries:" >&2; echo "$gui" >&2; exit 1; }
echo "libraries of the headless start: $(LD_DEBUG=libs run_launcher 2>&1 >/dev/null | grep -c 'calling init'), none of the GUI's"
# The digest is kept once the game executable's times are older than three seconds.
sleep 3.5
run_launcher >/dev/null

micros() { local start end; start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N); echo $(((end - start) / 1000)); }
launcher_times=(); bare_times=()
for _ in $(seq 30); do
    launcher_times+=("$(micros "$launcher" --play)")
    bare_times+=("$(micros "$bare")")
done
best() { printf '%s\n' "$@" | sort -n | head -n 1; }
median() { printf '%s\n' "$@" | sort -n | sed -n "$(($# / 2 + 1))p"; }
launcher_best=$(best "${launcher_times[@]}"); bare_best=$(best "${bare_times[@]}")
launcher_median=$(median "${launcher_times[@]}"); bare_median=$(median "${bare_times[@]}")
echo "launcher --play, demo game not built: best ${launcher_best} us, median ${launcher_median} us"
echo "bare Qt program printing a line:      best ${bare_best} us, median ${bare_median} us"
echo "ratio launcher/bare: best $(echo "scale=2; $launcher_best / $bare_best" | bc), median $(echo "scale=2; $launcher_median / $bare_median" | bc)"
