#!/usr/bin/env bash
# Brings the window's translation files up to date with the texts in the sources, with Qt's
# lupdate: a new text is added unfinished, a text no longer looked up is marked vanished. Then
# translate the new texts (Qt Linguist, or any editor) and delete the vanished ones.
#   scripts/update-translations.sh [folder of the .ts files, default translations/]
#
# The window looks its texts up with localized("text") in the one context "TarnveilLauncher", a
# call lupdate does not know. lupdate therefore reads a copy of src/ in which every `localized(`
# reads `QCoreApplication::translate("TarnveilLauncher", `: the same texts on the same lines, so
# the files' locations point into the real sources. LUPDATE names the tool (default: Qt 6's).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
ts_dir=$(cd "${1:-$source_dir/translations}" && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d /tmp/tarnveil-lupdate-XXXXXX)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
files=("$ts_dir"/*.ts)
[ "${#files[@]}" -gt 0 ] || { echo "no .ts files in $ts_dir"; exit 1; }

cp -r "$source_dir/src" "$work/src"
rm "$work/src/ui/Localized.h"
find "$work/src" \( -name '*.cpp' -o -name '*.h' \) -exec \
    sed -i 's/\blocalized(/QCoreApplication::translate("TarnveilLauncher", /g' {} +
mkdir "$work/translations"
cp "${files[@]}" "$work/translations/"
(cd "$work" && "$lupdate" -locations relative -source-language en src -ts translations/*.ts)
cp "$work"/translations/*.ts "$ts_dir/"
