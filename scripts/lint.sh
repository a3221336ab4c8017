#!/usr/bin/env bash
# Checks that the architecture map names what exists, checks formatting against .clang-format
# and runs clang-tidy with .clang-tidy over the sources;
# any finding fails. Needs a configured and built folder (compile_commands.json, generated files).
#   scripts/lint.sh [build folder]      (default: build)
# The whole tree takes about two minutes on two cores, so CI checks all of it every time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
scripts/check-map.sh
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'fuzz/*.cpp')
clang-format --dry-run -Werror "${files[@]}"
git ls-files -z 'src/*.cpp' | xargs -0 -n 4 -P 2 clang-tidy -p "$build" --quiet
