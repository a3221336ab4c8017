#!/usr/bin/env bash
# The launcher's SHA-256 against Python's hashlib reading 4 MiB blocks, on the same page-cached
# 1 GiB file, alternating runs. Prints each side's best time, the ratio and the launcher's peak
# memory above idle.
#   bench/sha256.sh [build folder]
set -euo pipefail
build=${1:-build}
file=$(mktemp /tmp/tarnveil-bench-XXXXXX)
trap 'rm -f "$file"' EXIT
head -c $((1024 * 1024 * 1024)) /dev/urandom >"$file"
cat "$file" >/dev/null

python_hash='import hashlib,sys
h=hashlib.sha256()
with open(sys.argv[1],"rb",buffering=0) as f:
    while True:
        b=f.read(4194304)
        if not b: break
        h.update(b)
print(h.hexdigest())'

seconds() { local start end; start=$(date +%s.%N); "$@" >/tmp/tarnveil-bench-out; end=$(date +%s.%N); echo "$end - $start" | bc; }
best_launcher=999; best_python=999
for _ in 1 2 3 4 5; do
    t=$(seconds "$build/bin/bench_sha256" "$file"); launcher_out=$(cat /tmp/tarnveil-bench-out)
    best_launcher=$(echo "if ($t < $best_launcher) $t else $best_launcher" | bc)
    t=$(seconds python3 -c "$python_hash" "$file"); python_out=$(cat /tmp/tarnveil-bench-out)
    best_python=$(echo "if ($t < $best_python) $t else $best_python" | bc)
done
[ "${launcher_out%% *}" = "$python_out" ] || { echo "digests differ"; exit 1; }
echo "launcher sha256: ${best_launcher}s  python hashlib: ${best_python}s"
echo "ratio launcher/python: $(echo "scale=3; $best_launcher / $best_python" | bc)"
echo "launcher peak memory above idle: ${launcher_out##* } MiB"
