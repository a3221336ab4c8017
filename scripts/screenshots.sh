#!/usr/bin/env bash
# Renders the window in its main states to PNG files under <build folder>/screenshots, on Qt's
# offscreen platform with the window tests' screens: first start with the build tools missing,
# checking, ok and built, the last build's log in a window opened after it, building with
# progress and the log open, failed with a long message,
# running, a game that quit with a failure, a failure with its details and the log open, the
# tallest window (tools missing, a refused build, a log problem, settings not saved), an
# unsupported game with an outdated build, the question asked on closing during a build, and a
# game controller's focus ring; the tall ones also on a screen of 1280×800 ("-1280x800" files);
# in English, in each translation ("de-" files, ...), in the tests' pseudo-language ("pseudo-")
# and under a dark palette ("dark-").
#   scripts/screenshots.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake --build "$build" -j2 --target ui_screenshots
QT_QPA_PLATFORM=offscreen:configfile=tests/ui/screens.json "$build/bin/ui_screenshots" \
    "$build/screenshots"
