/*
 * Tests parseCommandLine and usageText. described() turns a parsed CommandLine into one line, so
 * each case compares a single string: the run, the winning option for an answer or a helper, the
 * recognised options in table order, and a helper's command. optionEntries() reads the usage's
 * Options block back into word and help pairs, so it can be compared with the rows of
 * commandLineOptions.
 */
#include "commandline/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// What a command line asks for, in a line: the run; for an answer or a helper, its option; the
// options given, in brackets; a helper's command after "--".
std::string described(const CommandLine& asked) {
    // asked.run indexes this array directly, so its order has to follow Run's numeric values.
    constexpr const char* runNames[] = {"helper", "answer", "headless", "window"};
    std::string text = runNames[static_cast<std::size_t>(asked.run)];
    if (asked.run == Run::answer || asked.run == Run::helper) {
        text += std::string(" ") + optionWord(asked.option);
    }
    std::string given;
    // Options come out in table order, not argument order, which is why "--play --build" is
    // described as "[--build --play]".
    for (const OptionRow& row : commandLineOptions) {
        if (asked.has(row.option)) {
            given += std::string(given.empty() ? "" : " ") + row.word;
        }
    }
    text += " [" + given + "]";
    // " --" appears only when a helper command was given, so a holder with nothing to hold ends at
    // its brackets.
    if (!asked.helperCommand.empty()) {
        text += " --";
    }
    for (const std::string& argument : asked.helperCommand) {
        text += " " + argument;
    }
    return text;
}

// The "Options:" block of the usage, read back into its entries: each option's word and its
// help's lines. An entry's first line is the word, two columns in, and either the help's first
// line in the help's column or nothing; every further line stands in the help's column.
std::vector<std::pair<std::string, std::string>> optionEntries(const std::string& usage) {
    constexpr std::size_t column = 15; // where help2man and readers of the usage find the help
    const std::string heading = "\nOptions:\n";
    const std::size_t start = usage.find(heading);
    // The block runs up to the first blank line after the heading.
    const std::size_t end = usage.find("\n\n", start + 1);
    EXPECT_NE(start, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    if (start == std::string::npos || end == std::string::npos) {
        return {};
    }
    std::vector<std::pair<std::string, std::string>> entries;
    std::size_t lineStart = start + heading.size();
    // Using <= includes the block's last line, whose line feed sits at `end`; after that line,
    // lineStart moves past `end` and the loop stops.
    while (lineStart <= end) {
        const std::size_t lineEnd = usage.find('\n', lineStart);
        const std::string line = usage.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (line.starts_with("  --")) {
            // The word ends at the first space after the two-column indent, or at the line's end
            // when it is too long for the column and its help starts on the next line.
            const std::size_t wordEnd = std::min(line.find(' ', 2), line.size());
            std::string help;
            if (wordEnd < line.size()) {
                // Help on the word's own line must start at column 15, so a word starting at
                // column 2 can take at most 12 characters and still leave a space before the help.
                EXPECT_EQ(line.find_first_not_of(' ', wordEnd), column) << line;
                help = line.substr(column);
            }
            entries.emplace_back(line.substr(2, wordEnd - 2), help);
            continue;
        }
        // Any other line continues the last entry's help, must also start at column 15, and is
        // joined to that help with a line feed.
        EXPECT_EQ(line.find_first_not_of(' '), column) << line;
        if (entries.empty()) {
            ADD_FAILURE() << "help before the first option: " << line;
            continue;
        }
        std::string& help = entries.back().second;
        help += (help.empty() ? "" : "\n") + line.substr(column);
    }
    return entries;
}

} // namespace

TEST(CommandLineParse, SaysWhichRunIsAskedForAndWithWhichOptions) {
    const struct {
        const char* name;
        std::vector<const char*> arguments;
        const char* asked;
    } cases[] = {
        {"nothing", {"launcher"}, "window []"},
        {"not even the program", {}, "window []"},
        {"the program's name is no argument", {"--build"}, "window []"},
        {"the Steam shortcut", {"launcher", "--from-steam"}, "window [--from-steam]"},
        {"a build", {"launcher", "--build"}, "headless [--build]"},
        {"in any order", {"launcher", "--play", "--build"}, "headless [--build --play]"},
        {"twice, among others", {"launcher", "x", "--play", "--play"}, "headless [--play]"},
        {"only exact words",
         {"launcher", "--Build", "--build=1", "-build", "--buil", "--play ", "--add-to-Steam",
          "--remove-from-steam ", "--helpx", "-h", "--version=1", "--from-steam=1",
          "--guard-build=1"},
         "window []"},
        {"both Steam options",
         {"launcher", "--add-to-steam", "--remove-from-steam"},
         "headless [--add-to-steam --remove-from-steam]"},
        {"a headless option wins over the window's",
         {"launcher", "--from-steam", "--add-to-steam"},
         "headless [--add-to-steam --from-steam]"},
        {"help wins over a headless run",
         {"launcher", "--build", "--help", "--play"},
         "answer --help [--build --play --help]"},
        {"help wins over the version",
         {"launcher", "--version", "--help"},
         "answer --help [--help --version]"},
        {"the version wins over a headless run",
         {"launcher", "--play", "--version"},
         "answer --version [--play --version]"},
        {"the version wins over the window's",
         {"launcher", "--from-steam", "--version"},
         "answer --version [--from-steam --version]"},
        {"a build's guard",
         {"launcher", "--guard-build", "/bin/sh", "build.sh", "/games/T"},
         "helper --guard-build [--guard-build] -- /bin/sh build.sh /games/T"},
        {"a game's holder with nothing to hold",
         {"launcher", "--hold-game"},
         "helper --hold-game [--hold-game]"},
        {"a helper's command holds no options",
         {"launcher", "--hold-game", "--help", "--build", "--guard-build"},
         "helper --hold-game [--hold-game] -- --help --build --guard-build"},
        {"a helper's verb counts only right after the program",
         {"launcher", "--build", "--guard-build", "x"},
         "headless [--build]"},
        {"nor beside an answer",
         {"launcher", "--version", "--hold-game"},
         "answer --version [--version]"},
    };
    // The cases fix the precedence: help beats the version, which beats any headless option, which
    // beats the window's. A helper verb counts only as the first argument, and every argument
    // after it belongs to its command.
    for (const auto& c : cases) {
        std::vector<const char*> argv = c.arguments;
        // argv ends in a null pointer as a real main's does, while argc leaves that terminator
        // out.
        argv.push_back(nullptr);
        const CommandLine asked =
            parseCommandLine(static_cast<int>(c.arguments.size()), argv.data());
        EXPECT_EQ(described(asked), c.asked) << c.name;
    }
}

TEST(CommandLineUsage, ListsEveryOptionButTheHelperVerbsAsTheTableWordsIt) {
    std::vector<std::pair<std::string, std::string>> listed;
    std::set<std::string_view> words;
    for (const OptionRow& row : commandLineOptions) {
        // A word may stand in only one row, and a row has no help exactly when it belongs to the
        // helper run; only rows with help are listed.
        EXPECT_TRUE(words.insert(row.word).second) << row.word << " stands in two rows";
        EXPECT_EQ(row.help.empty(), row.run == Run::helper) << row.word;
        if (!row.help.empty()) {
            listed.emplace_back(row.word, row.help);
        }
    }
    const std::string usage = usageText();
    // The usage has to list exactly those rows, in table order, with each help laid out the way
    // optionEntries reads it back.
    EXPECT_EQ(optionEntries(usage), listed);
    // The helper verbs must not appear anywhere in the usage text.
    for (const Option helper : {Option::guardBuild, Option::holdGame}) {
        EXPECT_EQ(usage.find(optionWord(helper)), std::string::npos) << optionWord(helper);
    }
}

// The man page (help2man) and the scripts that read the usage find each option's help where the
// usage has always had it.
TEST(CommandLineUsage, KeepsItsLayout) {
    // Fixed excerpts pin the exact opening line, the spacing, which entries neighbour each other,
    // and the text that follows the block.
    const std::string usage = usageText();
    EXPECT_TRUE(usage.starts_with("Usage: tarnveil-launcher [--build] [--play]\n"));
    for (const char* excerpt : {
             "\n\nOptions:\n  --build      check the game, build it and print what happened; no "
             "window\n  --play       start",
             "\n  --add-to-steam\n               add a shortcut that starts the launcher",
             "\n               artwork; quit Steam first; no window\n  --remove-from-steam\n",
             "\n  --from-steam how the Steam shortcut starts the launcher",
             "\n  --version    show the launcher's and the shipped sources' versions and exit\n"
             "\nExit status with --build",
         }) {
        EXPECT_NE(usage.find(excerpt), std::string::npos) << excerpt;
    }
}
