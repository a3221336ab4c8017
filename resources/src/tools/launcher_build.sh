#!/bin/sh
# Builds the demo game into "build/Tarnveil Remastered.app" for the launcher.
#
# Usage: sh tools/launcher_build.sh GAME_CONTENTS
#   GAME_CONTENTS  the installed game bundle's Contents folder (holds MacOS/TarnveilRemastered)
# Runs from anywhere; works in the source tree that holds this script. The compiler is $CC, or
# cc when $CC is unset or empty; $CFLAGS and $LDFLAGS are passed on.
#
# Output lines the launcher understands:
#   STEP <title>               a new stage begins
#   PROGRESS <done> <total>    progress within the stage
#   ERROR <message>            what to tell the user if the build fails
# Every other line only goes to the build log. Text that holds paths or $CC is printed with printf,
# since the shell's echo may read backslashes in it as escapes.

game_contents=${1-}
tree=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd) || {
    echo "ERROR The build script cannot find its source tree."
    exit 1
}
cd "$tree" || exit 1

app="build/Tarnveil Remastered.app"
objects=build/objects
sources="game/main.c game/options.c game/original.c"

echo "STEP Checking the game"
original="$game_contents/MacOS/TarnveilRemastered"
if [ -z "$game_contents" ] || [ ! -f "$original" ]; then
    printf '%s\n' "ERROR No game found at \"$original\". Choose the game's app bundle and build again."
    exit 1
fi
printf '%s\n' "Game executable: $original"

echo "STEP Looking for a C compiler"
cc=${CC:-cc}
# $CC may carry options after the program's name ("gcc -m64"); look up the program alone.
set -f
# shellcheck disable=SC2086
set -- $cc
set +f
if [ $# -eq 0 ] || ! command -v "$1" >/dev/null 2>&1; then
    printf '%s\n' "ERROR No C compiler found (looked for \"$cc\"). Install a C compiler such as gcc or clang, or set CC, and build again."
    exit 1
fi
printf '%s\n' "Compiler: $(command -v "$1")"

echo "STEP Compiling the game"
rm -rf build
mkdir -p "$objects" || {
    printf '%s\n' "ERROR Could not create the build folder in $tree."
    exit 1
}
total=0
for source in $sources; do
    total=$((total + 1))
done
done_count=0
echo "PROGRESS 0 $total"
for source in $sources; do
    object="$objects/$(basename "$source" .c).o"
    echo "cc -c $source"
    # shellcheck disable=SC2086
    if ! $cc ${CFLAGS:--O2} -std=c99 -Wall -c "$source" -o "$object" 2>&1; then
        echo "ERROR Compiling $source failed; the build log shows the compiler's messages."
        exit 1
    fi
    done_count=$((done_count + 1))
    echo "PROGRESS $done_count $total"
done

echo "STEP Linking"
mkdir -p "$app/Contents/MacOS"
# shellcheck disable=SC2086
if ! $cc ${LDFLAGS-} "$objects"/*.o -o "$app/Contents/MacOS/TarnveilRemastered" 2>&1; then
    echo "ERROR Linking the game failed; the build log shows the linker's messages."
    exit 1
fi
echo "PROGRESS 1 1"

echo "STEP Finishing the app bundle"
version=$(cat VERSION 2>/dev/null)
cat > "$app/Contents/Info.plist" <<PLIST
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>CFBundleExecutable</key>
    <string>TarnveilRemastered</string>
    <key>CFBundleName</key>
    <string>Tarnveil Remastered</string>
    <key>CFBundleShortVersionString</key>
    <string>$version</string>
</dict>
</plist>
PLIST
echo "PROGRESS 1 1"
printf '%s\n' "Built $tree/$app"
