/*
 * Black-box tests of the launcher's command line. Help and version answer with status 0 whatever
 * else is given and create neither a log folder nor settings. A window start without a usable
 * display ends with status 1 and a fixed line on standard error, followed by the toolkit's reason
 * where the user named a display or a platform. Expected text comes from TARNVEIL_VERSION and the
 * shipped VERSION file.
 */
#include "Sandbox.h"

#include <gtest/gtest.h>

namespace {

// Returns the VERSION text with trailing newlines and spaces removed, as --version prints it; an
// empty file gives an empty string.
std::string shippedVersion(const Sandbox& sandbox) {
    std::string text = readFile(sandbox.shippedTree() + "/VERSION");
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

} // namespace

TEST(CommandLine, HelpAndVersionNeedNoDisplayAndEndWithStatusZero) {
    Sandbox sandbox;
    sandbox.installDemoGame(sandbox.steamFolder());
    // --help wins wherever it stands, even after --version, and --version wins over --play; only
    // the first output line is compared.
    const struct {
        std::vector<std::string> arguments;
        const char* firstLine;
    } cases[] = {
        {{"--help"}, "Usage: tarnveil-launcher [--build] [--play]"},
        {{"--build", "--help", "--play"}, "Usage: tarnveil-launcher [--build] [--play]"},
        {{"--version", "--help"}, "Usage: tarnveil-launcher [--build] [--play]"},
        {{"--version"}, "tarnveil-launcher " TARNVEIL_VERSION},
        {{"--play", "--version"}, "tarnveil-launcher " TARNVEIL_VERSION},
    };
    for (const auto& c : cases) {
        const auto run = sandbox.run(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.front();
        EXPECT_EQ(run.errors, "") << c.arguments.front();
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')), c.firstLine) << c.arguments.front();
    }
    // No log folder and no settings file show that nothing was built, played or set up.
    EXPECT_FALSE(fileExists(sandbox.logDir())) << "asking for help must not build or play";
    EXPECT_FALSE(fileExists(sandbox.settingsFile())) << "nor create a model";
}

TEST(CommandLine, VersionNamesTheLauncherAndTheShippedSources) {
    Sandbox sandbox;
    EXPECT_EQ(sandbox.run({"--version"}).output, "tarnveil-launcher " TARNVEIL_VERSION
                                                 "\nshipped sources " +
                                                     shippedVersion(sandbox) + "\n");
}

TEST(CommandLine, HelpNamesTheArgumentsAndWhereFilesLive) {
    // A fresh sandbox without a game is enough for help.
    const std::string help = Sandbox().run({"--help"}).output;
    for (const char* expected :
         {"--build", "--play", "--version", "window", "--add-to-steam", "--remove-from-steam",
          "shortcuts.vdf.bak", "~/.config/TarnveilRecomp/TarnveilRecomp.conf",
          "~/.local/state/TarnveilRecomp", "build.log", "game.log"}) {
        EXPECT_NE(help.find(expected), std::string::npos) << expected;
    }
}

TEST(CommandLine, AWindowStartWithoutADisplaySaysSoAndEndsWithStatusOne) {
    Sandbox sandbox;
    // Every failed window start opens its standard error with this line.
    const std::string line =
        "no display: run with --build/--play, or set DISPLAY or WAYLAND_DISPLAY\n";
    // Where the user named a display or a platform, the toolkit's reason follows the line; the
    // Wayland client library's own complaints on standard error never do.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        const char* reason; // a part of the toolkit's reason; none: the line alone
    } cases[] = {
        {"no display variable", {}, {}, nullptr},
        {"an argument that only resembles one", {"--helpx", "--Build"}, {}, nullptr},
        {"an X display nobody serves", {}, {{"DISPLAY", ":4711"}}, ":4711"},
        {"a Wayland display nobody serves",
         {},
         {{"WAYLAND_DISPLAY", "tarnveil-nobody"}, {"XDG_RUNTIME_DIR", sandbox.root()}},
         "platform plugin"},
        {"a Wayland session without its runtime folder",
         {},
         {{"QT_QPA_PLATFORM", "wayland"},
          {"WAYLAND_DISPLAY", "wayland-0"},
          {"XDG_RUNTIME_DIR", ""}},
         "\"wayland\""},
        {"an X display beside a Wayland platform without a compositor",
         {},
         {{"DISPLAY", ":4711"},
          {"QT_QPA_PLATFORM", "wayland"},
          {"XDG_RUNTIME_DIR", sandbox.root()}},
         "\"wayland\""},
    };
    for (const auto& c : cases) {
        const auto run = sandbox.run(c.arguments, c.environment);
        EXPECT_EQ(run.status, 1) << c.name;
        // Without a reason, the line must be all of standard error.
        if (c.reason == nullptr) {
            EXPECT_EQ(run.errors, line) << c.name;
        } else {
            EXPECT_TRUE(run.errors.starts_with(line)) << c.name << ": " << run.errors;
            // The reason is searched for only after the fixed line, and the client library's
            // runtime-folder warning must not appear at all.
            EXPECT_NE(run.errors.find(c.reason, line.size()), std::string::npos)
                << c.name << ": " << run.errors;
            EXPECT_EQ(run.errors.find("XDG_RUNTIME_DIR is invalid"), std::string::npos)
                << c.name << ": " << run.errors;
        }
        // No failing start writes anything to standard output.
        EXPECT_EQ(run.output, "") << c.name;
    }
}
