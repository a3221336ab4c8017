#!/usr/bin/env bash
# Installs the launcher into a throwaway prefix and validates its desktop integration there: the
# desktop entry, the AppStream metadata and the icon, all named by the launcher's id, and both
# texts speaking every language the window has a translation for.
#   tests/desktop_entry.sh <build folder> <id>
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d /tmp/tarnveil-desktop-XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for file in "$entry" "$metainfo" "$icon"; do
    test -f "$file" || { echo "not installed: $file"; exit 1; }
done
grep -qx "Icon=$id" "$entry" || { echo "the desktop entry names another icon"; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    { echo "the metadata names another desktop entry"; exit 1; }
grep -q '<svg' "$icon" || { echo "the icon is no SVG"; exit 1; }

languages=$(find "$prefix/share/tarnveil-launcher/translations" -name 'tarnveil-launcher_*.qm' |
    sed 's|.*/tarnveil-launcher_||; s|\.qm$||')
[ -n "$languages" ] || { echo "no translations installed"; exit 1; }
for language in $languages; do
    for key in Name GenericName Comment Keywords; do
        english=$(sed -n "s/^$key=//p" "$entry")
        translated=$(sed -n "s/^$key\[$language\]=//p" "$entry")
        [ -n "$translated" ] || { echo "the desktop entry has no $key[$language]"; exit 1; }
        # The name is the product's; the other texts are the language's own.
        if [ "$key" != Name ] && [ "$translated" = "$english" ]; then
            echo "the desktop entry's $key[$language] is English"
            exit 1
        fi
    done
    for element in name summary p li; do
        count=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo" || true)
        [ "$count" -eq "$(grep -c "<$element>" "$metainfo")" ] ||
            { echo "the metadata has $count of its ${element}s in $language"; exit 1; }
    done
done

desktop-file-validate "$entry"
appstreamcli validate --no-net "$metainfo"
