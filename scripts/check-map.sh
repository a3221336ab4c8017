#!/usr/bin/env bash
# Checks that docs/architecture.md names only what exists: every file or folder it quotes (as a
# path from the top or from src/) and every name of the code it quotes (Model::startBuild,
# postToMain, a CMake target) is found in the tree.
#   scripts/check-map.sh
set -euo pipefail
cd "$(dirname "$0")/.."
map=docs/architecture.md
tracked=$(git ls-files)
status=0
while IFS= read -r quoted; do
    case "$quoted" in
        --* | *.log | *.h | *.cpp | */ | */*)
            ;;
        *)
            # A name of the code: the last part of A::B must be defined or declared in src/.
            name=${quoted##*::}
            if [[ "$name" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] &&
                ! git grep -qw -e "$name" -- 'src/*' 'CMakeLists.txt' 'src/CMakeLists.txt'; then
                echo "$map names $quoted, which the code does not hold"
                status=1
            fi
            continue
            ;;
    esac
    case "$quoted" in
        --* | *.log | .*) continue ;;
    esac
    # A path from the top or from src/, or a file's name alone.
    path=${quoted%/}
    if [ ! -e "$path" ] && [ ! -e "src/$path" ] &&
        { [[ "$quoted" == */* ]] || ! grep -qx -e "$path" -e ".*/$path" <<<"$tracked"; }; then
        echo "$map names $quoted, which is not in the tree"
        status=1
    fi
done < <(grep -o '`[^`]*`' "$map" | tr -d '`' | sort -u)
[ "$status" -eq 0 ] && echo "every file and name the map quotes is in the tree"
exit "$status"
