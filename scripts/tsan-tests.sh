#!/bin/sh
# Runs the threaded parts under ThreadSanitizer: the tests of the build output reader and of child
# processes, the model's tests, and the headless build, play and fault tests, whose launcher
# executable is instrumented as well.
#
# Usage: scripts/tsan-tests.sh [BUILD_FOLDER]   (default: build-tsan in the source tree)
# On a shared machine, run it under the build lock:
#   flock /tmp/tarnveil-build.lock scripts/tsan-tests.sh
set -eu

root=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
build=${1:-"$root/build-tsan"}
jobs=${JOBS:-2}

cmake -S "$root" -B "$build" -G Ninja -DTARNVEIL_SANITIZE=thread \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target runner_tests model_tests blackbox_tests \
    shipped_source_tree

# Stop at the first report, so a race fails the test that met it (also in the launcher, which
# ends with _Exit and would otherwise not report a failing status).
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$root/scripts/tsan.supp ${TSAN_OPTIONS:-}"
ctest --test-dir "$build" -j"$jobs" --output-on-failure -R '^(OutputReaderTest|ChildProcess|ModelBuild|ModelPlay|ModelTest|Headless|HeadlessBuild|Play|GameOutlivesLauncher|BuildLock|LogFiles|Faults)\.'
