#!/usr/bin/env bash
# Checks formatting against .clang-format and runs clang-tidy with .clang-tidy over the sources.
#   scripts/lint.sh [build folder with compile_commands.json]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'fuzz/*.cpp')
clang-format --dry-run -Werror "${files[@]}"
mapfile -t sources < <(git ls-files 'src/*.cpp')
clang-tidy -p "$build" --quiet "${sources[@]}"
