#!/usr/bin/env bash
# Brings the translation files up to date with the English texts in the sources: a new text is
# added untranslated, a text no longer used is marked (vanished, obsolete). Then translate the new
# texts in every language (Qt Linguist or any editor for the window's .ts files, any gettext
# editor for the .po files) and delete the marked ones.
#   scripts/update-translations.sh [folder of the .ts files] [folder of the .po files]
# (defaults: translations/ and po/)
#
# The window's texts: Qt's lupdate. The window looks its texts up with localized("text") in the
# one context "TarnveilLauncher", a call lupdate does not know. lupdate therefore reads a copy of
# src/ in which every `localized(` reads `QCoreApplication::translate("TarnveilLauncher", `: the
# same texts on the same lines, so the files' locations point into the real sources. LUPDATE names
# the tool (default: Qt 6's).
#
# The desktop entry's and the AppStream metadata's texts: gettext's xgettext reads them from the
# templates in resources/desktop into a catalogue, and msgmerge brings each po/<language>.po to it.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
ts_dir=$(cd "${1:-$source_dir/translations}" && pwd)
po_dir=$(cd "${2:-$source_dir/po}" && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d /tmp/tarnveil-lupdate-XXXXXX)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
files=("$ts_dir"/*.ts)
[ "${#files[@]}" -gt 0 ] || { echo "no .ts files in $ts_dir"; exit 1; }
catalogues=("$po_dir"/*.po)
[ "${#catalogues[@]}" -gt 0 ] || { echo "no .po files in $po_dir"; exit 1; }

cp -r "$source_dir/src" "$work/src"
rm "$work/src/ui/text/Localized.h"
find "$work/src" \( -name '*.cpp' -o -name '*.h' \) -exec \
    sed -i 's/\blocalized(/QCoreApplication::translate("TarnveilLauncher", /g' {} +
mkdir "$work/translations"
cp "${files[@]}" "$work/translations/"
(cd "$work" && "$lupdate" -locations relative -source-language en src -ts translations/*.ts)
cp "$work"/translations/*.ts "$ts_dir/"

# The metadata template is named .in, so xgettext is told its rules, which gettext ships.
metainfo_rules=$(find /usr/share/gettext* -path '*/its/metainfo.its' -print -quit)
[ -n "$metainfo_rules" ] || { echo "gettext's metainfo.its not found"; exit 1; }
(
    cd "$source_dir"
    xgettext --from-code=UTF-8 --add-location=file --package-name=tarnveil-launcher \
        -L Desktop -o "$work/desktop.pot" resources/desktop/launcher.desktop.in
    xgettext --from-code=UTF-8 --add-location=file --package-name=tarnveil-launcher \
        --its="$metainfo_rules" -o "$work/metainfo.pot" resources/desktop/launcher.metainfo.xml.in
)
msgcat --use-first -o "$work/tarnveil-launcher.pot" "$work/desktop.pot" "$work/metainfo.pot"
# The catalogue's date would change every file at every run.
sed -i '/^"POT-Creation-Date: /d' "$work/tarnveil-launcher.pot"
for catalogue in "${catalogues[@]}"; do
    msgmerge --quiet --update --backup=none --no-fuzzy-matching "$catalogue" \
        "$work/tarnveil-launcher.pot"
    echo "Updated '$catalogue'"
done
