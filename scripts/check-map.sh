#!/usr/bin/env bash
# Checks that docs/architecture.md names only what exists: every file or folder it quotes (as a
# path from the top or from src/) and every name of the code it quotes (Model::startBuild,
# postToMain, a CMake target) is found in the tree. Then holds every quoted include of the files
# under src/ against the map's table of what each folder may include (the rows "| `src/…` | layer |
# may include |"): a file follows the row of its own folder, or of the nearest folder above it with
# one; an include is allowed when a folder the row names holds it or the row names it.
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

# The table's rows: the folder (or file) of src/, then what it may include, one to a line.
rules=$(awk -F'|' '/^\| *folder *\| *layer *\| *may include *\|/ { table = 1; next }
    table && !/^\|/ { table = 0 }
    table && $2 ~ /`src\// {
        place = $2; gsub(/[` ]/, "", place)
        printf "%s", place
        allowed = $4
        while (match(allowed, /`[^`]*`/)) {
            printf " %s", substr(allowed, RSTART + 1, RLENGTH - 2)
            allowed = substr(allowed, RSTART + RLENGTH)
        }
        print ""
    }' "$map")
if [ -z "$rules" ]; then
    echo "$map has no table of what each folder may include"
    exit 1
fi
if ! awk -v map="$map" -v rules="$rules" '
    BEGIN {
        count = split(rules, rows, "\n")
        for (r = 1; r <= count; r++) {
            n = split(rows[r], cells, " ")
            allowed[cells[1]] = n - 1
            for (c = 2; c <= n; c++) {
                may[cells[1], c - 1] = cells[c]
            }
        }
        status = 0
    }
    # The row a file follows: its own, else its folder'"'"'s or the nearest one above.
    function rowOf(file, place) {
        if (file in allowed) {
            return file
        }
        place = file
        while (sub(/[^\/]*\/?$/, "", place) && place != "") {
            if (place in allowed) {
                return place
            }
        }
        return ""
    }
    function allows(row, include, i, rule) {
        for (i = 1; i <= allowed[row]; i++) {
            rule = may[row, i]
            if (include == rule || (rule ~ /\/$/ && index(include, rule) == 1)) {
                return 1
            }
        }
        return 0
    }
    # Lines of "git grep -n": file:line:#include "path".
    {
        file = $0
        sub(/:.*/, "", file)
        row = rowOf(file)
        if (row == "") {
            if (!(file in unplaced)) {
                printf "%s is in no row of %s'"'"'s table of includes\n", file, map
                unplaced[file] = 1
            }
            status = 1
            next
        }
        include = $0
        sub(/^[^"]*"/, "", include)
        sub(/".*/, "", include)
        if (!allows(row, include)) {
            line = $0
            sub(/^[^:]*:/, "", line)
            sub(/:.*/, "", line)
            printf "%s:%s includes %s, which %s does not allow in %s\n", file, line, include, map, row
            status = 1
        }
    }
    END { exit status }
' < <(git grep -n -e '^#include "' -- 'src/*.cpp' 'src/*.h'); then
    status=1
else
    echo "every include under src/ keeps to the map's table"
fi
exit "$status"
