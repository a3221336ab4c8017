/*
 * Tests how shortcutCommand splits a Steam shortcut's Exe and launch options into a program and
 * its argument words, and how startsTheSameProgram decides a shortcut starts this launcher.
 * Splitting is shell-like. Double quotes group words and let a backslash escape, single quotes
 * keep backslashes literally, and a bare backslash escapes the next character. An Exe of
 * flatpak-spawn is looked through to the program it starts, while flatpak itself is not.
 */
#include "steam/ShortcutCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ShortcutCommand, IsTheProgramAShortcutStartsAndTheWordsAfterIt) {
    using Words = std::vector<std::string>;
    // An unquoted Exe splits at blanks, so "/opt/My Games/run" gives program "/opt/My" with
    // "Games/run" as the first argument. With no Exe, the first launch-option word becomes the
    // program. flatpak-spawn's own dash options are skipped, even one with an escaped blank; if
    // nothing follows them, program and arguments are empty.
    const struct {
        const char* name;
        std::string exe;
        std::string launchOptions;
        std::string program;
        Words arguments;
    } cases[] = {
        {"a quoted path, as Steam writes it",
         "\"/usr/games/tarnveil-launcher\"",
         "--from-steam",
         "/usr/games/tarnveil-launcher",
         {"--from-steam"}},
        {"a path as older Steam versions wrote it",
         "/opt/My Games/run",
         "",
         "/opt/My",
         {"Games/run"}},
        {"blanks in quotes, escapes, single quotes",
         "\"/a b/c\"",
         "--level=\"x y\" 'z  w' e\\ f \"g\\\"h\\\\\" 'i\\'",
         "/a b/c",
         {"--level=x y", "z  w", "e f", "g\"h\\", "i\\"}},
        {"a wrapper before Steam's %command%",
         "\"/usr/games/tarnveil-launcher\"",
         "gamemoderun %command% --from-steam",
         "/usr/games/tarnveil-launcher",
         {"gamemoderun", "%command%", "--from-steam"}},
        {"Flathub's Steam starting a program outside its sandbox",
         "\"/usr/bin/flatpak-spawn\"",
         "--host \"/home/me/My Apps/tarnveil-launcher\" --from-steam",
         "/home/me/My Apps/tarnveil-launcher",
         {"--from-steam"}},
        {"flatpak-spawn's options before the program",
         "flatpak-spawn",
         "--host --env=A=b\\ c --directory=/tmp /usr/bin/game -x",
         "/usr/bin/game",
         {"-x"}},
        {"flatpak-spawn with nothing to start", "\"/usr/bin/flatpak-spawn\"", "--host", "", {}},
        {"Flatpak's own command starts an app, not a program",
         "\"/usr/bin/flatpak\"",
         "run org.example.Game",
         "/usr/bin/flatpak",
         {"run", "org.example.Game"}},
        {"no Exe", "", "--from-steam", "--from-steam", {}},
        {"nothing at all", "", "", "", {}},
    };
    for (const auto& c : cases) {
        // The Exe and launch options are parsed together as one command, the Exe's words coming
        // first.
        const ShortcutCommand command = shortcutCommand(c.exe, c.launchOptions);
        EXPECT_EQ(command.program, c.program) << c.name;
        EXPECT_EQ(command.arguments, c.arguments) << c.name;
    }
}

// A command is ours when its program's last path component matches ours and the exact word
// --from-steam appears among its arguments. The install folder, wrapper words and extra arguments
// do not matter, but "--from-steam=1", "tarnveil-launcher2" or a folder named like the program do
// not match.
TEST(ShortcutCommand, StartsTheSameProgramWhereverItWasInstalled) {
    const ShortcutCommand ours{"/usr/games/tarnveil-launcher", {"--from-steam"}};
    const struct {
        const char* name;
        ShortcutCommand command;
        bool same;
    } cases[] = {
        {"ours", ours, true},
        {"installed elsewhere", {"/home/me/Apps/tarnveil-launcher", {"--from-steam"}}, true},
        {"with further arguments around ours",
         {"tarnveil-launcher", {"gamemoderun", "%command%", "--from-steam", "-v"}},
         true},
        {"without our argument", {"/usr/games/tarnveil-launcher", {"--build"}}, false},
        {"our argument in a word of its own only",
         {"tarnveil-launcher", {"--from-steam=1"}},
         false},
        {"another program", {"/usr/games/tarnveil-launcher2", {"--from-steam"}}, false},
        {"a folder of that name", {"/opt/tarnveil-launcher/run", {"--from-steam"}}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startsTheSameProgram(c.command, ours), c.same) << c.name;
    }
    // Two empty commands are never the same, so an empty entry is never taken for ours.
    EXPECT_FALSE(startsTheSameProgram({}, {})) << "a shortcut that starts nothing is nobody's";
}
