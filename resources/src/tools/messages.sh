# The build's messages for the player, the STEP titles and the ERROR messages, in the language the
# environment asks for; sourced by launcher_build.sh from the folder that holds this file, before
# it sets the C locale for its tools. Sets the variables below, in English, then the same
# variables from tools/messages/<language>.sh for the first language the environment names that
# has such a table (`messages_language`). In a message, %s stands for the one value it names: for
# the messages passed to `run`, the source tree's folder.
# shellcheck shell=sh disable=SC2034 # the variables are the script's

step_game="Checking the game"
step_compiler="Looking for a C compiler"
step_tools="Preparing the tools"
step_recompile="Recompiling the game's code"
step_compile="Compiling the game"
step_link="Linking"
step_bundle="Finishing the app bundle"

error_no_tree="The build script cannot find its source tree."
error_size="TARNVEIL_DEMO_SIZE is \"%s\"; set it to small or full, or unset it, and build again."
error_disk_full="The disk is full (No space left on device). Free some space on the disk that holds %s, and build again."
error_no_game="No game found at \"%s\". Choose the game's app bundle and build again."
error_unreadable_game="Cannot read the game's executable \"%s\". Check that your user may read it (ls -l shows who may), or let Steam verify the game's files, and build again."
error_no_compiler="No C compiler found (looked for \"%s\"). Install one with: sudo apt install build-essential (Debian, Ubuntu) or sudo dnf install gcc (Fedora), or set CC, and build again."
error_no_python="No python3 found. Install it with: sudo apt install python3 python3-venv (Debian, Ubuntu) or sudo dnf install python3 (Fedora), and build again."
error_no_builder="Neither ninja nor make found. Install make with: sudo apt install build-essential (Debian, Ubuntu) or sudo dnf install make (Fedora), and build again."

# What failed, then what to do: `run` joins them as failed_…[detail_lead <the tool's first error
# line>]advice_lead advice_….
failed_build_folder="Could not make the build folder in %s"
failed_environment="Could not make the Python environment in %s/venv"
failed_recompiler_install="Could not install the recompiler into %s/venv"
failed_recompile="Recompiling the game's code failed"
failed_build_file="Could not write the build file"
failed_compile="Compiling the game failed"
failed_link="Linking the game failed"
failed_info_plist="Could not write the app bundle's Info.plist"
failed_remove_build="Could not remove the last build in %s/build"
failed_remove_environment="Could not remove the old Python environment in %s/venv"
failed_remove_venv="Could not remove %s/venv"
detail_lead=": "
advice_lead=". "
advice_write_there="Check that you may write there, and build again."
advice_removal="It may belong to another user (ls -l shows whose it is): remove it as that user, or with sudo, and build again."
advice_write_tree="Check that you may write to %s, and build again."
advice_venv_module="Install Python's venv module with: sudo apt install python3-venv (Debian, Ubuntu), and build again."
advice_verify_game="Let Steam verify the game's files, and build again."
advice_compiler="The build log has the compiler's messages. Check CC and CFLAGS, or install the C development files with: sudo apt install build-essential (Debian, Ubuntu), and build again."
advice_linker="The build log has the linker's messages. Check LDFLAGS, or install the C development files with: sudo apt install build-essential (Debian, Ubuntu), and build again."

# Prints the name of the table for the first language the environment asks for that has one, as
# the launcher chooses its window's translation, by gettext's rules: the locale of messages is
# the first set of LC_ALL, LC_MESSAGES and LANG; unless it is C or POSIX (or none is set), the
# entries of LANGUAGE (a colon list, most wanted first) are tried, or the locale when LANGUAGE has
# none. Each entry is tried as language_TERRITORY@modifier, language@modifier, language_TERRITORY
# and language (codeset left out), then, for Chinese in simplified characters ("zh", "zh_SG",
# "zh_Hans"), as zh_CN. An entry in English, C or POSIX ends the search: English, and nothing is
# printed.
messages_language() {
    locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-C}}}
    case $locale in
    C | POSIX) return 0 ;;
    esac
    wanted=${LANGUAGE-}
    case $wanted in
    *[!:]*) ;;
    *) wanted=$locale ;;
    esac
    set -f
    saved_ifs=$IFS
    IFS=:
    # shellcheck disable=SC2086 # split at the colons
    set -- $wanted
    IFS=$saved_ifs
    set +f
    for entry; do
        case $entry in
        C | POSIX) return 0 ;;
        esac
        modifier=
        case $entry in
        *@*) modifier=@${entry#*@} ;;
        esac
        name=${entry%%@*}
        name=${name%%.*}
        language=${name%%_*}
        territory=
        case $name in
        *_*) territory=${name#*_} ;;
        esac
        case $language in
        en) return 0 ;;
        '') continue ;;
        esac
        simplified=
        case $language:$territory in
        zh: | zh:CN | zh:SG | zh:MY | zh:Hans*) simplified=zh_CN ;;
        esac
        for candidate in ${modifier:+${territory:+"$name$modifier"}} ${modifier:+"$language$modifier"} \
            ${territory:+"$name"} "$language" $simplified; do
            if [ -f "$messages_folder/$candidate.sh" ]; then
                printf '%s\n' "$candidate"
                return 0
            fi
        done
    done
}

# shellcheck disable=SC2154 # the folder of the script that sources this file
messages_folder=$tools_folder/messages
language_of_messages=$(messages_language)
if [ -n "$language_of_messages" ]; then
    # shellcheck disable=SC1090 # one of the tables
    . "$messages_folder/$language_of_messages.sh"
fi

# fill TEXT [VALUE]: sets `filled` to TEXT with its %s, if it has one, replaced by VALUE.
fill() {
    filled=$1
    case $1 in
    *%s*) filled=${1%%"%s"*}${2-}${1#*"%s"} ;;
    esac
}

# say KIND TEXT [VALUE]: prints the line "KIND TEXT" for the launcher (KIND is STEP or ERROR),
# with VALUE in place of the text's %s.
say() {
    fill "$2" "${3-}"
    printf '%s\n' "$1 $filled"
}
