#!/usr/bin/env bash
# Runs lupdate over the sources into a copy of the translation files and checks that the copy is
# complete: every text the window looks up is in every file and translated (no "unfinished"
# entry), and no file holds a text the window no longer looks up ("vanished", "obsolete").
#   tests/translations.sh <source folder> <lupdate>
set -euo pipefail
source_dir=$1
work=$(mktemp -d /tmp/tarnveil-translations-XXXXXX)
trap 'rm -rf "$work"' EXIT

cp "$source_dir"/translations/*.ts "$work/"
LUPDATE=$2 "$source_dir/scripts/update-translations.sh" "$work" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; echo "lupdate failed"; exit 1; }
status=0
for file in "$work"/*.ts; do
    entries=$(grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$file" || true)
    if [ -n "$entries" ]; then
        echo "$(basename "$file") is not up to date with the sources (scripts/update-translations.sh):"
        echo "$entries"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "every translation holds every text the window looks up, and no other"
exit "$status"
