#!/bin/sh
# Adding the launcher's Steam shortcut to a shortcuts.vdf of 1,000 shortcuts (about 380 KB), side
# by side with reading and parsing that file twice; medians of 51 rounds each, in one process.
#   add in memory   read and parse the file, put the shortcut in, write the bytes out
#   add to Steam    the whole operation on an account folder, the file replaced atomically and
#                   synced to the disk (its backup already made); once in the temporary folder,
#                   once in /dev/shm, where a sync costs nothing
#
# Usage: bench/steam-shortcuts.sh [BUILD_FOLDER]    (default: build in the source tree)
# Uses bin/bench_steam_shortcuts from that build folder; builds nothing.
set -eu

root=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
build=${1:-"$root/build"}
program="$build/bin/bench_steam_shortcuts"
[ -x "$program" ] || { echo "No $program; build the project first." >&2; exit 1; }

measure() { # folder to work in
    work=$(mktemp -d "$1/tarnveil-bench-steam-XXXXXX")
    "$program" "$work"
    rm -rf "$work"
}

set -- $(measure "${TMPDIR:-/tmp}")
read_twice=$1 in_memory=$2 on_disk=$3 size=$4
in_shm=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    set -- $(measure /dev/shm)
    in_shm=$3
fi

printf 'a shortcuts.vdf of 1,000 shortcuts, %s bytes\n' "$size"
printf '%-28s %10s %14s\n' "" "median µs" "÷ read twice"
row() { awk -v name="$1" -v t="$2" -v r="$read_twice" 'BEGIN { printf "%-28s %10d %14.2f\n", name, t, t / r }'; }
row "read twice" "$read_twice"
row "add in memory" "$in_memory"
row "add to Steam (disk)" "$on_disk"
[ -z "$in_shm" ] || row "add to Steam (/dev/shm)" "$in_shm"
