#!/bin/sh
# How fast staging copies a source tree, next to `cp -r` of the same tree, run side by side:
# a tree of 20,000 small files in 100 folders and three files of 64 MiB.
#   first staging   the staged folder does not exist     vs  cp -r
#   next staging    the staged folder holds the last copy vs  rm -rf, then cp -r
#
# Usage: bench/staging.sh [BUILD_FOLDER]    (default: build in the source tree)
# Uses bin/bench_stage_tree from that build folder (it runs the launcher's own staging);
# builds nothing. On a shared machine run it under the build lock:
#   flock /tmp/tarnveil-build.lock bench/staging.sh
set -eu

root=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
build=${1:-"$root/build"}
rounds=${ROUNDS:-3}
stage="$build/bin/bench_stage_tree"
[ -x "$stage" ] || { echo "No $stage; build the project first." >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnveil-bench-staging-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

tree="$work/tree"
mkdir -p "$tree"
awk -v root="$tree" 'BEGIN {
    srand(7)
    line = "static const char text[] = \"the quick brown fox jumps over the lazy dog\";\n"
    for (d = 0; d < 100; d++) {
        folder = sprintf("%s/module_%03d", root, d)
        system("mkdir -p " folder)
        for (f = 0; f < 200; f++) {
            path = sprintf("%s/unit_%03d.c", folder, f)
            size = 100 + int(rand() * 8000)
            content = ""
            while (length(content) < size) content = content line
            printf "%s", content > path
            close(path)
        }
    }
}'
for i in 1 2 3; do
    head -c 67108864 /dev/urandom > "$tree/asset_$i.bin"
done
cp -r "$tree" "$work/warm" && rm -rf "$work/warm"

seconds() {
    /usr/bin/time -f "%e" -o "$work/time" "$@"
    cat "$work/time"
}

# Prints the fastest of `rounds` timings of: $1 = setup command, rest = timed command.
fastest() {
    setup=$1
    shift
    best=""
    for _ in $(seq "$rounds"); do
        sh -c "$setup"
        result=$(seconds "$@")
        if [ -z "$best" ] || awk -v a="$result" -v b="$best" 'BEGIN { exit !(a < b) }'; then
            best=$result
        fi
    done
    echo "$best"
}

copy="$work/copy"
staged="$work/staged"
cp_first=$(fastest "rm -rf '$copy'" cp -r "$tree" "$copy")
ours_first=$(fastest "rm -rf '$staged'" "$stage" "$tree" "$staged")
cp_next=$(fastest "rm -rf '$copy'; cp -r '$tree' '$copy'" sh -c 'rm -rf "$2" && cp -r "$1" "$2"' sh "$tree" "$copy")
ours_next=$(fastest "rm -rf '$staged'; '$stage' '$tree' '$staged'" "$stage" "$tree" "$staged")

diff -r "$tree" "$staged" >/dev/null || { echo "The staged tree differs from the original." >&2; exit 1; }
printf '%-15s %8s %11s %7s\n' "" "cp -r s" "staging s" ratio
awk -v c="$cp_first" -v o="$ours_first" 'BEGIN { printf "%-15s %8.2f %11.2f %7.2f\n", "first staging", c, o, o / c }'
awk -v c="$cp_next" -v o="$ours_next" 'BEGIN { printf "%-15s %8.2f %11.2f %7.2f\n", "next staging", c, o, o / c }'
