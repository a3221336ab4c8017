#!/usr/bin/env bash
# Headless start to the game line with a 1 GiB game executable whose digest the launcher kept at
# an earlier start, beside a start with a missing game. Best of 30 runs each, alternating; the
# first start, which reads the whole file, is shown once.
#   bench/cached-start.sh [build folder]
set -euo pipefail
build=${1:-build}
launcher="$build/bin/tarnveil-launcher"
cached_home=$(mktemp -d /tmp/tarnveil-bench-home-XXXXXX)
missing_home=$(mktemp -d /tmp/tarnveil-bench-home-XXXXXX)
trap 'rm -rf "$cached_home" "$missing_home"' EXIT

contents="$cached_home/.local/share/Steam/steamapps/common/Tarnveil Remastered/Tarnveil Remastered.app/Contents"
mkdir -p "$contents/MacOS"
# Sparse: every byte is read and hashed all the same, without taking room on disk.
truncate -s 1G "$contents/MacOS/TarnveilRemastered"
# A digest is kept only for a file whose times are more than three seconds older than the hashing.
sleep 3.5

millis() { local start end; start=$(date +%s%N); "$@" >/dev/null; end=$(date +%s%N); echo $(((end - start) / 1000)); }
first=$(millis env HOME="$cached_home" "$launcher" --play)
line=$(env HOME="$cached_home" "$launcher" --play | head -n 1)
[ "$line" = "game: $contents (unsupported)" ] || { echo "unexpected game line: $line" >&2; exit 1; }
[ -f "$cached_home/.config/TarnveilRecomp/digest-cache" ] || { echo "no digest kept" >&2; exit 1; }

best_cached=999999999; best_missing=999999999
for _ in $(seq 30); do
    t=$(millis env HOME="$cached_home" "$launcher" --play)
    ((t < best_cached)) && best_cached=$t
    t=$(millis env HOME="$missing_home" "$launcher" --play)
    ((t < best_missing)) && best_missing=$t
done
echo "first start, 1 GiB read: ${first} us"
echo "later start, digest kept: ${best_cached} us  missing game: ${best_missing} us"
echo "ratio kept/missing: $(echo "scale=2; $best_cached / $best_missing" | bc)"
