#!/bin/sh
# Builds the demo game into "build/Tarnveil Remastered.app" for the launcher: a small model of a
# recompilation build.
#
# Usage: sh tools/launcher_build.sh GAME_CONTENTS
#   GAME_CONTENTS  the installed game bundle's Contents folder (holds MacOS/TarnveilRemastered)
# Runs from anywhere; works in the source tree that holds this script.
#
# Stages:
#   1. The game's executable is there and can be read.
#   2. The C compiler is $CC, or cc when $CC is unset or empty ($CC may carry options after the
#      program's name); $CFLAGS (default -O2) and $LDFLAGS are passed on.
#   3. The tools: python3 makes a virtual environment in venv/ (nothing is downloaded) and the
#      recompiler in tools/tarnveil_recomp is installed into it. venv/ is the one folder the
#      launcher keeps from build to build, so it is made again only when the recompiler changed
#      (venv/tarnveil-tools says for which it was made) or the environment no longer works, and
#      ccache, where installed, keeps its cache in it: a rebuild of the same code compiles nothing.
#   4. The recompiler turns the game's executable into C files in build/recomp.
#   5. They and the game's runtime in game/ are compiled in parallel: by ninja where installed,
#      else by make, one job per processor.
#   6. Linking. 7. The app bundle's Info.plist.
# TARNVEIL_DEMO_SIZE picks how much code the recompiler writes: full (the default, about 1,500
# functions) or small (a few dozen, for tests).
#
# Output lines the launcher understands:
#   STEP <title>               a new stage begins
#   PROGRESS <done> <total>    progress within the stage
#   ERROR <message>            what to tell the user if the build fails
# The titles and messages are in the language the environment asks for, where tools/messages/
# has a table for it, else in English (tools/messages.sh). Every other line only goes to the
# build log. Text that holds paths or $CC is printed with printf, since the shell's echo may read
# backslashes in it as escapes. Tools run in the C locale, so that the messages this script looks
# for in their output are the ones it knows.

game_contents=${1-}
case $game_contents in
'' | /*) ;;
*) game_contents=$PWD/$game_contents ;;
esac
case $0 in
*/*) tools_folder=${0%/*} ;;
*) tools_folder=. ;;
esac
# shellcheck source=messages.sh source-path=SCRIPTDIR
. "$tools_folder/messages.sh"
tree=$(CDPATH='' cd -- "$tools_folder/.." && pwd) || {
    say ERROR "$error_no_tree"
    exit 1
}
cd "$tree" || exit 1
LC_ALL=C
export LC_ALL

app="build/Tarnveil Remastered.app"
size=${TARNVEIL_DEMO_SIZE:-full}
case $size in
small | full) ;;
*)
    say ERROR "$error_size" "$size"
    exit 1
    ;;
esac

# Whether the disk that holds the tree has less than 10 MiB left. Tools that fail for want of room
# do not always say so: a compiler cache that cannot keep the compiler's messages loses them.
disk_nearly_full() {
    available=$(df -P -k -- "$tree" 2>/dev/null | awk 'NR == 2 { print $4 }')
    [ -n "$available" ] && [ "$available" -lt 10240 ]
}

# What `run` writes after a command's output, with the command's status: a mark no path holds.
status_mark="@launcher-build-$$-status "

# follow WHAT ADVICE: passes a command's output on line by line, up to the status mark that ends
# it. After each line "compiled FILE" it prints "PROGRESS <files so far> $total". If the command
# failed and printed no ERROR line itself, it prints one: a full disk (when a line said so, or the
# disk is nearly full), or else WHAT, the first error the command reported, and ADVICE (messages
# whose %s is the tree's folder). Returns the command's status.
follow() {
    status=1
    detail=
    reported=
    disk_full=
    compiled=0
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in
        *"$status_mark"*)
            # The command's last line may lack its line feed and run into the mark.
            status=${line##*"$status_mark"}
            line=${line%"$status_mark"*}
            [ -n "$line" ] || continue
            ;;
        esac
        case $line in
        "compiled "*)
            compiled=$((compiled + 1))
            # Both lines in one write: the launcher takes them in, and shows them, at once.
            printf '%s\nPROGRESS %s %s\n' "$line" "$compiled" "$total"
            continue
            ;;
        "ERROR "*) reported=yes ;;
        *"No space left on device"*) disk_full=yes ;;
        esac
        printf '%s\n' "$line"
        if [ -z "$detail" ]; then
            case $line in
            *error:* | *Error:* | *"undefined reference"* | *"cannot find"* | *"multiple definition"* | \
                *"No module named"* | *"cannot remove"*)
                detail=$line
                ;;
            esac
        fi
    done
    [ "$status" -eq 0 ] && return 0
    if [ -n "$disk_full" ] || disk_nearly_full; then
        say ERROR "$error_disk_full" "$tree"
    elif [ -z "$reported" ]; then
        fill "$1" "$tree"
        what=$filled
        fill "$2" "$tree"
        printf '%s\n' "ERROR $what${detail:+$detail_lead$detail}$advice_lead$filled"
    fi
    return "$status"
}

# run WHAT ADVICE COMMAND [ARGUMENT...]: runs the command with its output and errors going through
# `follow`; returns the command's status.
run() {
    what=$1
    advice=$2
    shift 2
    { "$@" 2>&1; echo "$status_mark$?"; } | follow "$what" "$advice"
}

# make_changeable PATH: gives its owner full access to each folder under PATH, on the same disk,
# that lacks it, so that rm -rf can empty it: a copy of a tree shipped read-only keeps its modes.
# Each folder is changed before it is entered; links are not followed, and another user's folders
# stay as they are (the removal then names what it could not remove).
make_changeable() {
    find "$1" -xdev -type d ! -perm -u+rwx -exec chmod u+rwx {} \; 2>/dev/null
}

say STEP "$step_game"
original="$game_contents/MacOS/TarnveilRemastered"
if [ -z "$game_contents" ] || [ ! -f "$original" ]; then
    say ERROR "$error_no_game" "$original"
    exit 1
fi
if ! { true <"$original"; } 2>/dev/null; then
    say ERROR "$error_unreadable_game" "$original"
    exit 1
fi
printf '%s\n' "Game executable: $original"
echo "PROGRESS 1 1"

say STEP "$step_compiler"
cc=${CC:-cc}
# $CC may carry options after the program's name ("gcc -m64"); look up the program alone.
set -f
# shellcheck disable=SC2086
set -- $cc
set +f
if [ $# -eq 0 ] || ! command -v "$1" >/dev/null 2>&1; then
    say ERROR "$error_no_compiler" "$cc"
    exit 1
fi
compiler_name=${1##*/}
printf '%s\n' "Compiler: $(command -v "$1")"
echo "PROGRESS 1 1"

say STEP "$step_tools"
# Nothing of an earlier build outlives a build that fails.
make_changeable build
run "$failed_remove_build" "$advice_removal" rm -rf build || exit 1
run "$failed_build_folder" "$advice_write_there" mkdir -p build/recomp build/objects || exit 1
if ! command -v python3 >/dev/null 2>&1; then
    say ERROR "$error_no_python"
    exit 1
fi
printf '%s\n' "Python: $(command -v python3)"
echo "PROGRESS 1 3"

# Python's venv module refuses a folder whose path holds the separator of PATH (":") or bytes that
# are not UTF-8, since its activation scripts could not name it. The build never activates the
# environment, so there it is made without them: the interpreter and, beside it, pyvenv.cfg
# naming the installation it belongs to, which is all Python needs to use it.
venv_module_refuses() {
    case $1 in
    *:*) return 0 ;;
    esac
    ! printf '%s' "$1" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1
}
make_environment_by_hand='
import os, sys
interpreter = os.path.abspath(getattr(sys, "_base_executable", sys.executable))
os.makedirs("venv/bin")
os.symlink(interpreter, "venv/bin/python")
with open("venv/pyvenv.cfg", "w", errors="surrogateescape") as config:
    config.write("home = %s\ninclude-system-site-packages = false\nversion = %d.%d.%d\n"
                 % ((os.path.dirname(interpreter),) + tuple(sys.version_info[:3])))
'

# What the environment is made for: the recompiler's code. VERSION is not part of it, so a new
# version of the tree with the same tools keeps the environment and its cache. An environment
# whose interpreter went away or changed its version no longer imports the recompiler.
tools_id="recompiler $(cat tools/tarnveil_recomp/*.py | cksum)"
if [ "$(cat venv/tarnveil-tools 2>/dev/null)" = "$tools_id" ] &&
    venv/bin/python -I -c 'import tarnveil_recomp' 2>/dev/null; then
    echo "The Python environment in venv is up to date"
else
    echo "Making the Python environment in venv"
    # The compiler cache outlives the environment, even one that cannot be made again: it keys
    # its entries on what it compiles.
    make_changeable venv
    if [ -d venv ] && [ ! -L venv ]; then
        run "$failed_remove_environment" "$advice_removal" \
            find venv -mindepth 1 -maxdepth 1 ! -name ccache -exec rm -rf {} + || exit 1
    else
        run "$failed_remove_venv" "$advice_removal" rm -rf venv || exit 1
    fi
    if venv_module_refuses "$(pwd -P)/venv"; then
        run "$failed_environment" "$advice_write_there" \
            python3 -I -c "$make_environment_by_hand" || exit 1
    else
        run "$failed_environment" "$advice_venv_module" python3 -m venv --without-pip venv || exit 1
    fi
    # Copies of their own, not of the tree's modes: what a tree shipped read-only gave would stay
    # read-only, and no later environment could replace it.
    run "$failed_recompiler_install" "$advice_write_there" venv/bin/python -I -c '
import os, shutil, sys, sysconfig
package = os.path.join(sysconfig.get_path("purelib"), "tarnveil_recomp")
os.makedirs(package)
for name in os.listdir("tools/tarnveil_recomp"):
    if name.endswith(".py"):
        shutil.copyfile(os.path.join("tools/tarnveil_recomp", name), os.path.join(package, name))
with open("venv/tarnveil-tools", "w") as stamp:
    stamp.write(sys.argv[1] + "\n")
' "$tools_id" || exit 1
fi
echo "PROGRESS 2 3"

compile=$cc
ccache=
if [ "$compiler_name" != ccache ] && command -v ccache >/dev/null 2>&1; then
    ccache=ccache
    compile="ccache $cc"
    # Relative paths and no working folder in the keys: a fresh copy of the tree hits the cache.
    # The depend mode keys on the sources and the headers the compiler names, so a miss costs one
    # compile and no run of the preprocessor. The cache's folder is named from the tree, where
    # every command runs: ccache expands "$" in its settings, and the tree's path may hold one.
    CCACHE_DIR=venv/ccache
    CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1
    export CCACHE_DIR CCACHE_NOHASHDIR CCACHE_DEPEND
    printf '%s\n' "Compiler cache: $(command -v ccache), in venv/ccache"
else
    echo "Compiler cache: none (sudo apt install ccache makes rebuilds fast)"
fi
jobs=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)
if command -v ninja >/dev/null 2>&1; then
    builder="ninja"
elif command -v make >/dev/null 2>&1; then
    builder="make"
else
    say ERROR "$error_no_builder"
    exit 1
fi
echo "Compiling with $builder, $jobs jobs at a time"
echo "PROGRESS 3 3"

say STEP "$step_recompile"
run "$failed_recompile" "$advice_verify_game" venv/bin/python -I -m tarnveil_recomp "$original" \
    build/recomp --size "$size" --language "$language_of_messages" || exit 1

say STEP "$step_compile"
set -- game/*.c build/recomp/*.c
total=$#
# Each compile prints "compiled FILE" when it is done; `follow` counts them. ninja prints each
# command's output in one piece and make does with --output-sync, so lines are never cut.
# shellcheck disable=SC2016 # the build files' own variables
write_build_file() {
    if [ "$builder" = ninja ]; then
        {
            printf '%s\n' "builddir = build" "rule cc" \
                '  command = $$COMPILE -c $in -o $out && echo "compiled $in"' \
                '  description = cc $in'
            for source; do
                object=${source##*/}
                printf 'build build/objects/%s.o: cc %s\n' "${object%.c}" "$source"
            done
        } >build/build.ninja
    else
        {
            printf '.SUFFIXES:\nall:\n'
            for source; do
                object=${source##*/}
                object=build/objects/${object%.c}.o
                printf 'all: %s\n%s: %s\n\t@$$COMPILE -c $< -o $@ && echo "compiled $<"\n' \
                    "$object" "$object" "$source"
            done
        } >build/Makefile
    fi
}
compile_all() {
    if [ "$builder" = ninja ]; then
        quiet=
        if ninja --help 2>&1 | grep -q -- --quiet; then
            quiet=--quiet
        fi
        ninja -f build/build.ninja -j "$jobs" $quiet
    else
        make -f build/Makefile -j "$jobs" --output-sync=target --no-print-directory
    fi
}
run "$failed_build_file" "$advice_write_tree" write_build_file "$@" || exit 1
COMPILE="$compile ${CFLAGS:--O2} -std=c99 -Wall -Igame"
export COMPILE
if [ -n "$ccache" ]; then
    ccache --zero-stats >/dev/null 2>&1
fi
echo "PROGRESS 0 $total"
run "$failed_compile" "$advice_compiler" compile_all || exit 1
if [ -n "$ccache" ]; then
    ccache --print-stats 2>/dev/null | awk -F '\t' '
        $1 ~ /^(direct|preprocessed)_cache_hit$/ { hits += $2 }
        $1 == "cache_miss" { misses += $2 }
        END { if (NR) printf "Compiler cache: %d hits, %d misses\n", hits, misses }'
fi

say STEP "$step_link"
run "$failed_link" "$advice_linker" mkdir -p "$app/Contents/MacOS" || exit 1
# shellcheck disable=SC2086
run "$failed_link" "$advice_linker" \
    $cc ${LDFLAGS-} build/objects/*.o -o "$app/Contents/MacOS/TarnveilRemastered" || exit 1
echo "PROGRESS 1 1"

say STEP "$step_bundle"
version=$(cat VERSION 2>/dev/null)
write_info_plist() {
    cat >"$app/Contents/Info.plist" <<PLIST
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
}
run "$failed_info_plist" "$advice_write_tree" write_info_plist || exit 1
echo "PROGRESS 1 1"
printf '%s\n' "Built $tree/$app"
