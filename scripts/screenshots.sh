#!/usr/bin/env bash
# Renders the window in its main states to PNG files under <build folder>/screenshots, on Qt's
# offscreen platform: first start with the build tools missing, checking, ok and built, building
# with progress and the log open, failed with a long message, running, a game that quit with a
# failure, an unsupported game with an outdated build, the question asked on closing during a
# build, and the tallest the window gets (the tools warning, a failure's details and the log open)
# with a controller's focus ring; in English, in each translation ("de-" files, ...) and under a
# dark palette ("dark-"). Once on a desktop's screen (1920x1080), once on a handheld's (1280x800,
# "handheld-" files).
#   scripts/screenshots.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake --build "$build" -j2 --target ui_screenshots
QT_QPA_PLATFORM="offscreen:configfile=tests/ui/desktop.json" \
    "$build/bin/ui_screenshots" "$build/screenshots"
QT_QPA_PLATFORM="offscreen:configfile=tests/ui/handheld.json" \
    "$build/bin/ui_screenshots" "$build/screenshots" handheld-
