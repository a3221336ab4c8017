/*
 * Answers the command lines that ask about the launcher and tells whether the Steam shortcut
 * started it. Each works by an exact match of an argument anywhere after the program name. Unlike
 * the table-driven parser, the usage here is written out in full, with its option column aligned
 * by hand.
 */
#include "core/CommandLine.h"

#include "steam/SteamShortcutUpdate.h"

#include <string_view>

namespace {

// Starts at 1 so the program name never matches. argv[i] converts to a string_view, so the whole
// contents are compared and "--help=x" does not count.
bool hasArgument(int argc, const char* const* argv, std::string_view wanted) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == wanted) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> commandLineAnswer(int argc, const char* const* argv,
                                             const std::function<std::string()>& sourcesVersion) {
    // Help is tested first, so "--version --help" prints the usage.
    if (hasArgument(argc, argv, "--help")) {
        return usageText();
    }
    if (hasArgument(argc, argv, "--version")) {
        // sourcesVersion is called only on this path, so an ordinary run never reads the shipped
        // sources' version.
        return versionText(sourcesVersion());
    }
    // Every other command line, the empty one included, gets nothing and goes on to a run.
    return std::nullopt;
}

bool startedFromSteam(int argc, const char* const* argv) {
    // The word comes from steam/SteamShortcutUpdate.h rather than from a literal here.
    return hasArgument(argc, argv, fromSteamOption);
}

std::string usageText() {
    // Option words shorter than the 15-character column share its line, padded. Longer ones, such
    // as --add-to-steam, stand alone with their help indented below. A change to an option has to
    // be made here by hand as well.
    return "Usage: tarnveil-launcher [--build] [--play]\n"
           "       tarnveil-launcher --add-to-steam | --remove-from-steam\n"
           "       tarnveil-launcher --from-steam\n"
           "Find Tarnveil Remastered in your Steam libraries, check that it is the supported\n"
           "release, build its native recompilation from the sources the launcher ships, and\n"
           "start it.\n"
           "\n"
           "Without arguments the launcher opens its window: the game and whether it is\n"
           "supported, the build with its progress and log, the game's settings, and Play.\n"
           "\n"
           "Options:\n"
           "  --build      check the game, build it and print what happened; no window\n"
           "  --play       start the built game (after the build, with --build) and wait\n"
           "               for it to end; no window\n"
           "  --add-to-steam\n"
           "               add a shortcut that starts the launcher (with --from-steam) to\n"
           "               every account of the Steam that holds the game, with its\n"
           "               artwork; quit Steam first; no window\n"
           "  --remove-from-steam\n"
           "               remove the launcher's shortcuts from every Steam account; every\n"
           "               other shortcut stays; quit Steam first; no window\n"
           "  --from-steam how the Steam shortcut starts the launcher: the window opens and\n"
           "               the game starts at once when it is built and current, and the\n"
           "               launcher ends with it; otherwise the window shows why it cannot\n"
           "               start (not built, outdated, the game missing)\n"
           "  --help       show this help and exit\n"
           "  --version    show the launcher's and the shipped sources' versions and exit\n"
           "\n"
           "Exit status with --build, --play, --add-to-steam or --remove-from-steam: 1 when\n"
           "the build did not end built, when the game could not start or did not end\n"
           "cleanly, or when the shortcut could not be added or removed (Steam running, a\n"
           "shortcuts.vdf that does not parse, which is then left as it is); otherwise 0\n"
           "(also when --play finds no built game, which it reports).\n"
           "\n"
           "Files:\n"
           "  settings     $XDG_CONFIG_HOME/TarnveilRecomp/TarnveilRecomp.conf\n"
           "               (default ~/.config/TarnveilRecomp/TarnveilRecomp.conf)\n"
           "  build        $XDG_DATA_HOME/TarnveilRecomp (default ~/.local/share/TarnveilRecomp):\n"
           "               the staged sources, the built game and its stamp\n"
           "  logs         $XDG_STATE_HOME/TarnveilRecomp (default "
           "~/.local/state/TarnveilRecomp):\n"
           "               build.log and game.log\n"
           "  Steam        ~/.local/share/Steam, ~/.steam/steam, the Flatpak and Snap Steam\n"
           "               folders, and the libraries each one's libraryfolders.vdf names;\n"
           "               the shortcut in userdata/<account>/config/shortcuts.vdf (backed up\n"
           "               once, before the first change, as shortcuts.vdf.bak) and its\n"
           "               artwork in userdata/<account>/config/grid\n";
}

// The launcher's version is fixed when this is compiled; only the sources' version comes in at run
// time, from the caller.
std::string versionText(const std::string& sourcesVersion) {
    return "tarnveil-launcher " TARNVEIL_VERSION "\n"
           "shipped sources " +
           sourcesVersion + "\n";
}
