/*
 * Turns argv into a CommandLine through the option table, and renders the table's help texts into
 * the usage. A helper verb counts only as the first argument, and everything after it becomes the
 * helper's command. Otherwise each argument that matches a row word exactly is marked as given,
 * and the winning run is picked from the marked rows.
 */
#include "commandline/CommandLine.h"

#include <optional>
#include <string_view>

namespace {

// Exact, case-sensitive match against each row's word; the row comes back by value, so the caller
// gets its run and option.
std::optional<OptionRow> rowWithWord(std::string_view argument) {
    for (const OptionRow& row : commandLineOptions) {
        if (argument == row.word) {
            return row;
        }
    }
    return std::nullopt;
}

// Where --help's option column starts; a word too long to stand before it takes a line of its own.
constexpr std::size_t helpColumn = 15;

// The "Options:" block of the usage: each option the table has a help text for, in its order.
std::string optionsText() {
    const std::string indent(helpColumn, ' ');
    std::string text = "Options:\n";
    for (const OptionRow& row : commandLineOptions) {
        if (row.help.empty()) {
            continue;
        }
        std::string entry = "  " + std::string(row.word);
        // "  --build" is 9 characters and is padded to 15; "  --add-to-steam" is 16, so its help
        // starts on the next line, indented to the column.
        if (entry.size() < helpColumn) {
            entry.resize(helpColumn, ' ');
        } else {
            entry += "\n" + indent;
        }
        // Each newline in a help text is followed by the indent, so continuation lines line up
        // under the column.
        for (const char character : row.help) {
            entry += character;
            if (character == '\n') {
                entry += indent;
            }
        }
        text += entry + "\n";
    }
    return text;
}

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine asked;
    if (argc > 1) {
        // Only argv[1] can name a helper, so a helper verb later on, or anything after the verb,
        // is never read as a launcher option.
        if (const auto verb = rowWithWord(argv[1]); verb && verb->run == Run::helper) {
            asked.run = Run::helper;
            asked.option = verb->option;
            asked.helperCommand.assign(argv + 2, argv + argc);
            asked.given.set(static_cast<std::size_t>(verb->option));
            return asked;
        }
    }
    // Rows whose run is helper are skipped here, so a verb in any other place sets no bit.
    for (int i = 1; i < argc; ++i) {
        if (const auto row = rowWithWord(argv[i]); row && row->run != Run::helper) {
            asked.given.set(static_cast<std::size_t>(row->option));
        }
    }
    for (const OptionRow& row : commandLineOptions) {
        // Run's order makes the smallest win, starting from window. The strict comparison keeps
        // the first row among equals, so "--play --version --help" gives answer with help, and
        // "--from-steam" alone stays window.
        if (asked.has(row.option) && row.run < asked.run) {
            asked.run = row.run;
            asked.option = row.option;
        }
    }
    return asked;
}

// The Options block comes from optionsText, so a new row with a help text appears here without
// changes to this text.
std::string usageText() {
    return "Usage: tarnveil-launcher [--build] [--play]\n"
           "       tarnveil-launcher --add-to-steam | --remove-from-steam\n"
           "       tarnveil-launcher --from-steam\n"
           "Find Tarnveil Remastered in your Steam libraries, check that it is the supported\n"
           "release, build its native recompilation from the sources the launcher ships, and\n"
           "start it.\n"
           "\n"
           "Without arguments the launcher opens its window: the game and whether it is\n"
           "supported, the build with its progress and log, the game's settings, and Play.\n"
           "\n" +
           optionsText() +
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

// TARNVEIL_VERSION is joined as a string literal, so it must be defined as one when this is
// compiled.
std::string versionText(const std::string& sourcesVersion) {
    return "tarnveil-launcher " TARNVEIL_VERSION "\n"
           "shipped sources " +
           sourcesVersion + "\n";
}
