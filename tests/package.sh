#!/usr/bin/env bash
# Makes the Debian package from a build folder, checks its metadata and contents, has lintian
# check it (where lintian is installed: errors fail), unpacks it into a throwaway root and runs
# the headless demo from there: the game found, built and played.
#   tests/package.sh <build folder> <source folder> <package version> <id>
set -euo pipefail
build=$1
source_dir=$2
version=$3
id=$4
work=$(mktemp -d /tmp/tarnveil-package-XXXXXX)
# The demo build at its small size, as in every test.
export TARNVEIL_DEMO_SIZE=small
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*"
    exit 1
}

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log") ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || fail "no package was made"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tarnveil-launcher ] || fail "package name: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version: $(field Version)"
depends=$(field Depends)
for runtime in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libssl3 libutf8proc2 libc6 \
    qt6-qpa-plugins; do
    grep -Eq "(^|, )$runtime( |,|$)" <<<"$depends" || fail "no dependency on $runtime: $depends"
done
# SDL is loaded at run time, so only the package's own field can bring it.
grep -Eq "(^|, )libsdl2-2.0-0 " <<<"$(field Recommends)" ||
    fail "no recommendation of libsdl2-2.0-0: $(field Recommends)"
# Debian's tools show the description as it stands: each line within 80 columns.
field Description | awk 'length($0) > 80 { print "over 80 columns: " $0; bad = 1 } END { exit bad }' ||
    fail "the package description needs wrapping"

if command -v lintian >/dev/null; then
    # Warnings are shown, errors fail; packaging/debian/lintian-overrides gives the reason for
    # each tag it silences.
    lint_status=0
    lint=$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1) || lint_status=$?
    grep -v '^running with root privileges' <<<"$lint" || true
    [ "$lint_status" -eq 0 ] || fail "lintian finds errors in the package"
else
    echo "lintian is not installed: the package is not checked by it"
fi

dpkg-deb --extract "$deb" "$work/root"
# The program lives in /usr/games; /usr/bin holds a link to it, and the launcher run through the
# link finds its resources all the same.
launcher="$work/root/usr/bin/tarnveil-launcher"
[ "$(readlink "$launcher")" = ../games/tarnveil-launcher ] ||
    fail "/usr/bin/tarnveil-launcher is no link to ../games/tarnveil-launcher"
for file in usr/games/tarnveil-launcher \
    usr/lib/tarnveil-launcher/tarnveil-window.so \
    usr/share/tarnveil-launcher/src/VERSION \
    usr/share/tarnveil-launcher/src/tools/orig.sha256 \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/man/man6/tarnveil-launcher.6.gz \
    usr/share/doc/tarnveil-launcher/copyright \
    usr/share/doc/tarnveil-launcher/changelog.Debian.gz; do
    [ -f "$work/root/$file" ] || fail "not in the package: $file"
done
for translation in "$source_dir"/translations/*.ts; do
    compiled=usr/share/tarnveil-launcher/translations/$(basename "$translation" .ts).qm
    [ -f "$work/root/$compiled" ] || fail "not in the package: $compiled"
done
grep -qx 'License: GPL-3+' "$work/root/usr/share/doc/tarnveil-launcher/copyright" ||
    fail "the copyright file does not state the licence"
zcat "$work/root/usr/share/doc/tarnveil-launcher/changelog.Debian.gz" >"$work/changelog"
newest=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[ "$newest" = "$version" ] || fail "the changelog's newest entry is $newest, the package $version"
[ -x "$work/root/usr/share/tarnveil-launcher/src/tools/launcher_build.sh" ] ||
    fail "the build script lost its execute permission"
zcat "$work/root/usr/share/man/man6/tarnveil-launcher.6.gz" | grep -q -- '--build' ||
    fail "the manual page does not describe --build"

mkdir -p "$work/home/.local/share"
cp -a "$source_dir/demo/Steam" "$work/home/.local/share/"
status=0
output=$(env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME -u DISPLAY -u WAYLAND_DISPLAY \
    HOME="$work/home" "$launcher" --build --play) || status=$?
game="$work/home/.local/share/Steam/steamapps/common/Tarnveil Remastered/Tarnveil Remastered.app/Contents"
log="$work/home/.local/state/TarnveilRecomp/game.log"
[ "$status" -eq 0 ] || fail "the unpacked launcher ended with status $status: $output"
[ "$(head -n 1 <<<"$output")" = "game: $game (ok)" ] || fail "unexpected game line: $output"
grep -qx 'build: built' <<<"$output" || fail "not built: $output"
grep -qx "playing (log: $log)" <<<"$output" || fail "not played: $output"
grep -q 'The demo game ends here.' "$log" || fail "the game did not run to its end"
# A headless run maps no GUI library; a window loads the window's code from the package.
loaded=$(env HOME="$work/home" LD_DEBUG=libs "$launcher" --play 2>&1 >/dev/null | grep 'calling init')
! grep -Eq 'libQt6(Gui|Widgets)' <<<"$loaded" || fail "the headless run loaded the GUI: $loaded"
window_status=0
env -u DBUS_SESSION_BUS_ADDRESS HOME="$work/home" QT_QPA_PLATFORM=offscreen LD_DEBUG=libs \
    timeout 3 "$launcher" >"$work/window.log" 2>&1 || window_status=$?
grep -q "calling init: /.*/usr/lib/tarnveil-launcher/tarnveil-window.so" "$work/window.log" ||
    fail "the window's module was not loaded (status $window_status): $(grep -v '^ *[0-9]*:' "$work/window.log")"
echo "the package installs a launcher that builds and plays the demo game"
