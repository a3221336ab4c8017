#!/bin/sh
# How fast `tarnveil-launcher --build` carries a build's output, next to the same output piped
# into `cat`, run side by side; and the launcher's peak memory above its idle run.
#
# Usage: bench/build-output.sh [BUILD_FOLDER]    (default: build in the source tree)
# Uses the launcher already built there; builds nothing. The build script prints LINES lines of
# about 60 bytes (1,000,000 by default, then four times as many), a PROGRESS line every 1000;
# then, in a row of its own, 300 MB of carriage returns with line feeds, which never end a line.
# The launcher's marginal time is its time for the output less its time for no output (the fixed
# polls of the headless run); the ratio divides it by cat's time.
# On a shared machine run it under the build lock:
#   flock /tmp/tarnveil-build.lock bench/build-output.sh
set -eu

root=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
build=${1:-"$root/build"}
lines=${LINES:-1000000}
rounds=${ROUNDS:-3}
launcher="$build/bin/tarnveil-launcher"
[ -x "$launcher" ] || { echo "No launcher at $launcher; build it first." >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "Needs GNU time (/usr/bin/time)." >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnveil-bench-output-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# An install layout like the real one: bin/ beside share/tarnveil-launcher/src, and a home whose
# Steam library holds the demo game, so the game check passes and the build runs.
mkdir -p "$work/install/bin" "$work/install/share/tarnveil-launcher" "$work/home/.local/share"
cp "$launcher" "$work/install/bin/"
cp -R "$root/resources/src" "$work/install/share/tarnveil-launcher/src"
cp -R "$root/demo/Steam" "$work/home/.local/share/Steam"
cat > "$work/install/share/tarnveil-launcher/src/tools/launcher_build.sh" <<'SCRIPT'
#!/bin/sh
if [ -n "${BENCH_CRLF_BYTES:-}" ]; then
    yes "$(printf '\r')" | head -c "$BENCH_CRLF_BYTES"
fi
awk -v n="${BENCH_LINES:-0}" 'BEGIN {
    for (i = 1; i <= n; i++) {
        if (i % 1000 == 0) printf "PROGRESS %d %d\n", i, n
        else printf "cc -c unit_%07d.c -o unit_%07d.o -O2 -Wall # ok, 0 warnings\n", i, i
    }
}'
mkdir -p "build/Tarnveil Remastered.app/Contents/MacOS"
: > "build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered"
SCRIPT
script="$work/install/share/tarnveil-launcher/src/tools/launcher_build.sh"
game="$work/home/.local/share/Steam/steamapps/common/Tarnveil Remastered/Tarnveil Remastered.app/Contents"
mkdir -p "$work/plain"

# Prints "seconds peak-KiB" of the fastest of `rounds` runs of the command in $@.
fastest() {
    best=""
    for _ in $(seq "$rounds"); do
        /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null
        result=$(cat "$work/time")
        if [ -z "$best" ] || awk -v a="${result% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
            best=$result
        fi
    done
    echo "$best"
}

printf '%-13s %8s %8s %11s %11s %7s %14s\n' output MB "cat s" "launcher s" "marginal s" ratio "MiB over idle"
# measure NAME VARIABLE=VALUE: one row, the build script run with the variable set.
measure() {
    name=$1 setting=$2
    bytes=$(cd "$work/plain" && env "$setting" /bin/sh "$script" "$game" | wc -c)
    plain=$(fastest sh -c 'cd "$1" && env "$2" /bin/sh "$3" "$4" | cat >/dev/null' sh \
        "$work/plain" "$setting" "$script" "$game")
    ours=$(fastest env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
        "$setting" "$work/install/bin/tarnveil-launcher" --build)
    [ -n "${idle:-}" ] || idle=$ours
    awk -v name="$name" -v b="$bytes" -v p="${plain% *}" -v o="${ours% *}" -v m="${ours#* }" \
        -v o0="${idle% *}" -v m0="${idle#* }" 'BEGIN {
        marginal = o - o0
        printf "%-13s %8.1f %8.2f %11.2f %11.2f %7.2f %14.1f\n", name, b / 1e6, p, o, marginal,
            (p > 0 ? marginal / p : 0), (m - m0) / 1024 }'
}
# No output at all: the launcher's fixed cost, almost all of it the headless run's poll intervals
# (100 ms while the game is checked, 200 ms while the build runs), and its idle memory.
measure "no output" BENCH_LINES=0
measure "$lines lines" BENCH_LINES="$lines"
measure "$((lines * 4)) lines" BENCH_LINES=$((lines * 4))
measure "CR LF only" BENCH_CRLF_BYTES=300000000
