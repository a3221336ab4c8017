#!/bin/sh
# How fast `tarnveil-launcher --build` carries a build's output, next to the same output piped
# into `cat`, run side by side; and the launcher's peak memory.
#
# Usage: bench/build-output.sh [BUILD_FOLDER]    (default: build in the source tree)
# Uses the launcher already built there; builds nothing. The build script prints LINES lines of
# about 60 bytes (1,000,000 by default, then four times as many), a PROGRESS line every 1000.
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
awk -v n="${BENCH_LINES:-1000000}" 'BEGIN {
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

printf '%-9s %8s %8s %11s %7s %13s\n' lines MB "cat s" "launcher s" ratio "launcher MiB"
measure() {
    n=$1
    bytes=$(cd "$work/plain" && BENCH_LINES="$n" /bin/sh "$script" "$game" | wc -c)
    plain=$(fastest sh -c 'cd "$1" && BENCH_LINES="$2" /bin/sh "$3" "$4" | cat >/dev/null' sh \
        "$work/plain" "$n" "$script" "$game")
    ours=$(fastest env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
        BENCH_LINES="$n" "$work/install/bin/tarnveil-launcher" --build)
    awk -v n="$n" -v b="$bytes" -v p="${plain% *}" -v o="${ours% *}" -v m="${ours#* }" 'BEGIN {
        printf "%-9d %8.1f %8.2f %11.2f %7.2f %13.1f\n", n, b / 1e6, p, o, (p > 0 ? o / p : 0), m / 1024 }'
    echo "${ours% *}" > "$work/seconds-$n"
}
# No output at all: the launcher's fixed cost, almost all of it the headless run's poll intervals
# (100 ms while the game is checked, 200 ms while the build runs).
measure 0
measure "$lines"
measure $((lines * 4))
awk -v one="$(cat "$work/seconds-$lines")" -v four="$(cat "$work/seconds-$((lines * 4))")" \
    'BEGIN { printf "four times the output took %.2f times as long\n", four / one }'
