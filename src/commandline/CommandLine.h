#pragma once

#include <bitset>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The launcher's command line: every option its executable takes, in one table, read by `main`,
// written into --help, and spelled from here by whoever starts the executable with one (the Steam
// shortcut, the build's guard, the game's holder). Pure functions over argv; no Qt.

// What kind of run an option asks for, in the order they win over one another:
// - helper: one of the small processes the launcher starts between itself and what it runs
//   (launch/HelperProcesses.h); only its verb right after the program counts, and what follows
//   is the helper's command;
// - answer: the usage or the versions, printed at once;
// - headless: the terminal's run (headless/RunHeadless.h);
// - window: the launcher's window, which a command line without any other option asks for too.
enum class Run { helper, answer, headless, window };

// Every option, in the order --help lists them; each has its row in `commandLineOptions`, at its
// own place.
enum class Option {
    build,
    play,
    addToSteam,
    removeFromSteam,
    fromSteam,
    help,
    version,
    guardBuild,
    holdGame,
};

struct OptionRow {
    Option option;
    const char* word; // as it stands in argv: an argument counts only when it is exactly this
    Run run;
    // What --help says of it, its lines apart by "\n"; nothing for the helper verbs, which --help
    // does not list: only the launcher starts its helpers.
    std::string_view help;
};

inline constexpr OptionRow commandLineOptions[] = {
    {Option::build, "--build", Run::headless,
     "check the game, build it and print what happened; no window"},
    {Option::play, "--play", Run::headless,
     "start the built game (after the build, with --build) and wait\n"
     "for it to end; no window"},
    {Option::addToSteam, "--add-to-steam", Run::headless,
     "add a shortcut that starts the launcher (with --from-steam) to\n"
     "every account of the Steam that holds the game, with its\n"
     "artwork; quit Steam first; no window"},
    {Option::removeFromSteam, "--remove-from-steam", Run::headless,
     "remove the launcher's shortcuts from every Steam account; every\n"
     "other shortcut stays; quit Steam first; no window"},
    {Option::fromSteam, "--from-steam", Run::window,
     "how the Steam shortcut starts the launcher: the window opens and\n"
     "the game starts at once when it is built and current, and the\n"
     "launcher ends with it; otherwise the window shows why it cannot\n"
     "start (not built, outdated, the game missing)"},
    {Option::help, "--help", Run::answer, "show this help and exit"},
    {Option::version, "--version", Run::answer,
     "show the launcher's and the shipped sources' versions and exit"},
    {Option::guardBuild, "--guard-build", Run::helper, {}}, // pipeline/BuildGuard.h
    {Option::holdGame, "--hold-game", Run::helper, {}},     // launch/GameHolder.h
};

inline constexpr std::size_t optionCount = std::size(commandLineOptions);

static_assert(
    [] {
        for (std::size_t place = 0; place < optionCount; ++place) {
            if (static_cast<std::size_t>(commandLineOptions[place].option) != place) {
                return false;
            }
        }
        return true;
    }(),
    "each option's row stands at the option's own place");

constexpr const char* optionWord(Option option) {
    return commandLineOptions[static_cast<std::size_t>(option)].word;
}

// What a command line asks for. A helper's verb counts only right after the program; any other
// option anywhere after the program, and a run asks for the kind its options win (`Run`), the
// first of them in the table where two answers are asked for (--help before --version).
struct CommandLine {
    Run run = Run::window;
    // What an answer answers (--help or --version) or which helper runs; nothing for other runs.
    Option option = Option::help;
    // A helper's command: the arguments after its verb.
    std::vector<std::string> helperCommand;
    // The options given; a helper's command holds none.
    std::bitset<optionCount> given;

    bool has(Option wanted) const { return given.test(static_cast<std::size_t>(wanted)); }
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The usage: the forms of the command line, what the window does, every option but the helper
// verbs as the table words it, the exit statuses and where the launcher keeps its files.
std::string usageText();

// The launcher's version and the shipped sources' version, one line each.
std::string versionText(const std::string& sourcesVersion);
