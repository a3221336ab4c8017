#!/usr/bin/env bash
# Installs the launcher into a throwaway prefix and runs it from there on the demo library: the
# installed layout (bin/ beside share/tarnveil-launcher/src) must work on its own.
set -euo pipefail
build=$1
source_dir=$2
work=$(mktemp -d /tmp/tarnveil-install-XXXXXX)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/tarnveil-launcher"
test -f "$work/prefix/lib/tarnveil-launcher/tarnveil-window.so"
test -f "$work/prefix/share/tarnveil-launcher/src/VERSION"
test -f "$work/prefix/share/tarnveil-launcher/src/tools/orig.sha256"

mkdir -p "$work/home/.local/share"
cp -a "$source_dir/demo/Steam" "$work/home/.local/share/"
output=$(env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME -u DISPLAY HOME="$work/home" \
    "$work/prefix/bin/tarnveil-launcher" --play || true)
expected="game: $work/home/.local/share/Steam/steamapps/common/Tarnveil Remastered/Tarnveil Remastered.app/Contents (ok)"
if [ "$(head -n 1 <<<"$output")" != "$expected" ]; then
    echo "unexpected output from the installed launcher:"
    echo "$output"
    exit 1
fi
echo "installed launcher found and verified the demo game"
