#!/usr/bin/env bash
# Brings a copy of the translation files up to date with the sources
# (scripts/update-translations.sh) and checks that the copy is complete: every text the window,
# the desktop entry and the AppStream metadata show is in every file and translated (no
# "unfinished", untranslated or fuzzy entry), and no file holds a text no longer shown
# ("vanished", "obsolete").
#   tests/translations.sh <source folder> <lupdate>
set -euo pipefail
source_dir=$1
work=$(mktemp -d /tmp/tarnveil-translations-XXXXXX)
trap 'rm -rf "$work"' EXIT

mkdir "$work/ts" "$work/po"
cp "$source_dir"/translations/*.ts "$work/ts/"
cp "$source_dir"/po/*.po "$work/po/"
LUPDATE=$2 "$source_dir/scripts/update-translations.sh" "$work/ts" "$work/po" \
    >"$work/update.log" 2>&1 || { cat "$work/update.log"; echo "updating failed"; exit 1; }
status=0
for file in "$work"/ts/*.ts; do
    entries=$(grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$file" || true)
    if [ -n "$entries" ]; then
        echo "$(basename "$file") is not up to date with the sources (scripts/update-translations.sh):"
        echo "$entries"
        status=1
    fi
done
for file in "$work"/po/*.po; do
    entries=$(msgattrib --untranslated --no-wrap "$file"; msgattrib --only-fuzzy --no-wrap "$file"
        msgattrib --only-obsolete --no-wrap "$file")
    if [ -n "$entries" ]; then
        echo "po/$(basename "$file") is not up to date with the sources (scripts/update-translations.sh):"
        echo "$entries"
        status=1
    fi
    if ! diff -u "$source_dir/po/$(basename "$file")" "$file"; then
        echo "po/$(basename "$file") is not as scripts/update-translations.sh leaves it"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "every translation holds every text the launcher shows, and no other"
exit "$status"
