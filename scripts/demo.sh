#!/usr/bin/env bash
# Builds the launcher and runs it on the shipped demo: a sandbox home folder inside the build tree
# holds a Steam library with the demo game, so the user's real home is never touched.
#   scripts/demo.sh            build and play the demo headless, then show the game's log
#   scripts/demo.sh --window   open the window on the same sandbox
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what the demo runs: the tests are built by scripts/test.sh.
cmake --build build --target launcher

sandbox="$PWD/build/demo-home"
if [ ! -d "$sandbox/.local/share/Steam" ]; then
    mkdir -p "$sandbox/.local/share"
    cp -a demo/Steam "$sandbox/.local/share/"
fi

# The demo builds at its full size: about 1,500 recompiled functions, a minute or so the first
# time, seconds after that (the compiler cache lives in the sandbox's venv/).
run() {
    env -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME HOME="$sandbox" \
        TARNVEIL_DEMO_SIZE=full build/bin/tarnveil-launcher "$@"
}

if [ "${1:-}" = "--window" ]; then
    run
    exit
fi

status=0
run --build --play || status=$?
log="$sandbox/.local/state/TarnveilRecomp/game.log"
if [ -f "$log" ]; then
    echo "--- what the game wrote to its log ($log) ---"
    cat "$log"
fi
exit "$status"
