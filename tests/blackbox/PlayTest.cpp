/*
 * Checks how --play starts the built game, which BuiltSandbox provides as a shell script. It
 * covers the game's working folder, the log that takes both its streams, and the environment built
 * from the launcher's own plus the settings. It also covers how the game's end is reported, and
 * what happens when the game cannot start, is not built or has no log folder. Scripts that run
 * `env -0` let variablesIn read back exactly what the game received. Each case builds its own
 * BuiltSandbox, so logs and settings never leak between cases.
 */
#include "BuiltGame.h"
#include "Sandbox.h"

#include "core/SettingKeys.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The variables a game printed with `env -0`: NAME=value entries, each ended by a null character.
std::map<std::string, std::string> variablesIn(const std::string& text) {
    std::map<std::string, std::string> variables;
    std::istringstream entries(text);
    // Splitting on '\0' rather than on line ends keeps values with tabs, blanks or line breaks
    // whole, such as "replaced\r\nE=1" below.
    for (std::string line; std::getline(entries, line, '\0');) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) {
            // Only the first '=' splits, so "B=x=y" gives B the value "x=y". An entry without '='
            // is dropped, and a repeated name keeps its last value.
            variables[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return variables;
}

// The shell that runs a game script keeps these up to date itself.
void dropShellVariables(std::map<std::string, std::string>& variables) {
    // These are removed from both sides of a comparison, so it covers only what the launcher
    // passes on.
    for (const char* name : {"PWD", "OLDPWD", "SHLVL", "_"}) {
        variables.erase(name);
    }
}

} // namespace

TEST(Play, RunsTheBuiltGameInItsFolderWithTheLogAsOutput) {
    // The script prints its argument count and its resolved working folder, then writes one line
    // to each stream.
    BuiltSandbox built("echo \"arguments: $#\"\n"
                       "echo \"folder: $(pwd -P)\"\n"
                       "echo to-error >&2\n"
                       "echo to-output\n");
    // A log longer than the game's output: any leftover 'x' would show if the launcher only
    // overwrote the file instead of emptying it.
    writeFile(built.gameLog(), std::string(10000, 'x'));
    const auto run = built.sandbox.run({"--play"});
    EXPECT_EQ(run.output, built.gameLine() + built.playingLine());
    // Nothing reaches the launcher's own error stream, because the game's errors go to the log.
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 0);
    // Both streams share one handle at the start of the emptied log, so nothing is overwritten.
    EXPECT_EQ(readFile(built.gameLog()),
              "arguments: 0\nfolder: " + fs::path(built.executable).parent_path().string() +
                  "\nto-error\nto-output\n");
}

TEST(Play, GivesTheGameTheLauncherEnvironmentAndTheDefaultOptions) {
    BuiltSandbox built("env -0\n");
    // A value holding a blank, an '=' and a tab must arrive unchanged.
    const std::map<std::string, std::string> extra{{"TARNVEIL_TEST_MARK", "a b=c\tx"}};
    const auto run = built.sandbox.run({"--play"}, extra);
    ASSERT_EQ(run.status, 0) << run.output << run.errors;

    std::map<std::string, std::string> expected;
    // The expectation starts from the environment the sandbox gives the launcher, split at the
    // first '='.
    for (const std::string& entry : built.sandbox.environmentFor(extra)) {
        expected[entry.substr(0, entry.find('='))] = entry.substr(entry.find('=') + 1);
    }
    // With no settings the launcher adds exactly these three: RT_FPS=1, RT_METAL=1 and the game
    // binary's path.
    expected["RT_FPS"] = "1";
    expected["RT_METAL"] = "1";
    expected["TVX_GAME_BINARY"] = built.contents + "/MacOS/TarnveilRemastered";
    dropShellVariables(expected);
    auto received = variablesIn(readFile(built.gameLog()));
    dropShellVariables(received);
    // Whole-map equality: nothing may be added beyond the three defaults, and nothing inherited
    // may be dropped.
    EXPECT_EQ(received, expected);
}

TEST(Play, GivesTheGameTheOptionsFromTheSettings) {
    BuiltSandbox built("env -0\n");
    {
        // The store lives only in this block, so it is gone before the launcher reads the file.
        SettingsStore settings(built.sandbox.settingsFile());
        // The extraEnv text: RT_FPS=0 overrides the default 1, the later A=2 wins over A=1,
        // "==B=x=y" gives B "x=y", and TARNVEIL_TEST_MARK replaces the inherited value. "C=" and
        // "D = " give nothing.
        const std::optional<Failure> failures[] = {
            settings.write(settingKeys::renderer, Renderer::gl),
            settings.write(settingKeys::screen, "Studio Display (2)"),
            settings.write(settingKeys::fillScreen, true),
            settings.write(settingKeys::upscaler, Upscaler::bilinear),
            settings.write(settingKeys::noVsync, true),
            settings.write(settingKeys::testProfile, true),
            settings.write(settingKeys::extraEnv,
                           "RT_FPS=0 A=1\nA=2  ==B=x=y C= D = TARNVEIL_TEST_MARK=replaced\r\nE=1"),
        };
        for (const std::optional<Failure>& failure : failures) {
            ASSERT_EQ(failure, std::nullopt);
        }
    }
    // The inherited TARNVEIL_TEST_MARK must lose to the one from extraEnv.
    const auto run = built.sandbox.run({"--play"}, {{"TARNVEIL_TEST_MARK", "inherited"}});
    ASSERT_EQ(run.status, 0) << run.output << run.errors;

    const auto received = variablesIn(readFile(built.gameLog()));
    const std::map<std::string, std::string> wanted{
        {"RT_FPS", "0"},
        {"TVX_GAME_BINARY", built.contents + "/MacOS/TarnveilRemastered"},
        {"RT_SCREEN", "Studio Display (2)"},
        {"RT_FILL_SCREEN", "1"},
        {"RT_METAL_UPSCALE", "bilinear"},
        {"RT_NOVSYNC", "1"},
        {"RT_TEST_PROFILE", "1"},
        {"A", "2"},
        {"B", "x=y"},
        {"HOME", built.sandbox.home()},
    };
    for (const auto& [name, value] : wanted) {
        // A missing name shows as "(absent)", so a failure names what is missing instead of
        // throwing from at().
        EXPECT_EQ(received.count(name) ? received.at(name) : "(absent)", value) << name;
    }
    // A carriage return before a line feed joins the two tokens into one value.
    EXPECT_EQ(received.at("TARNVEIL_TEST_MARK"), "replaced\r\nE=1");
    // RT_METAL is gone because the renderer is gl. C has an empty value, D is spaced apart from
    // its '=', and E is only part of the joined value.
    for (const char* absent : {"RT_METAL", "C", "D", "E"}) {
        EXPECT_EQ(received.count(absent), 0u) << absent;
    }
}

TEST(Play, ReportsHowTheGameEnded) {
    // The launcher exits 1 for any game that ends other than with status 0. A signal's number is
    // reported as the status, as 9 and 15 show. The sleep 1.2 cases check a game that runs longer
    // than a second.
    const struct {
        const char* script;
        const char* lastLine;
        int status;
    } cases[] = {
        {"exit 0\n", "", 0},
        {"echo bye\nexit 1\n", "The game quit unexpectedly (status 1). The log has details.\n", 1},
        {"exit 255\n", "The game quit unexpectedly (status 255). The log has details.\n", 1},
        {"kill -KILL $$\n", "The game quit unexpectedly (status 9). The log has details.\n", 1},
        {"kill -TERM $$\n", "The game quit unexpectedly (status 15). The log has details.\n", 1},
        {"sleep 1.2\nexit 2\n", "The game quit unexpectedly (status 2). The log has details.\n", 1},
        {"sleep 1.2\n", "", 0},
    };
    for (const auto& c : cases) {
        BuiltSandbox built(c.script);
        const auto run = built.sandbox.run({"--play"});
        EXPECT_EQ(run.output, built.gameLine() + built.playingLine() + c.lastLine) << c.script;
        EXPECT_EQ(run.status, c.status) << c.script;
    }
}

TEST(Play, ReportsAGameThatCannotStartWithTheSystemText) {
    const struct {
        const char* what;
        void (*spoil)(const std::string& executable);
        int error; // the system's text for it is what the launcher reports
    } cases[] = {
        {"not executable",
         [](const std::string& executable) {
             // Read and write only: without the execute bit, starting it fails with EACCES.
             fs::permissions(executable, fs::perms::owner_read | fs::perms::owner_write);
         },
         EACCES},
        {"its interpreter missing",
         [](const std::string& executable) {
             // A #! line naming an interpreter that is not there makes exec fail with ENOENT.
             writeFile(executable, "#!/nonexistent/interpreter\n");
         },
         ENOENT},
        {"not a program",
         [](const std::string& executable) { writeFile(executable, "\x7f\x01zz"); }, ENOEXEC},
    };
    // The third case's bytes are content the system will not run, giving ENOEXEC.
    for (const auto& c : cases) {
        BuiltSandbox built("echo ran\n");
        writeFile(built.gameLog(), "an earlier run\n");
        c.spoil(built.executable);
        // LC_ALL=C puts the launcher in the C locale. strerror here uses that locale too, since
        // the test never calls setlocale, so the texts match.
        const auto run = built.sandbox.run({"--play"}, {{"LC_ALL", "C"}});
        const std::string text = std::strerror(c.error);
        // The system's text appears twice: after "could not start:" and again on its own line.
        EXPECT_EQ(run.output, built.gameLine() + "could not start: " + text + "\n" + text + "\n")
            << c.what;
        EXPECT_EQ(run.status, 1) << c.what;
        // The old log is emptied even though no game ran.
        EXPECT_EQ(readFile(built.gameLog()), "") << c.what;
    }
}

TEST(Play, StartsNothingUnlessTheGameIsBuilt) {
    const struct {
        const char* what;
        void (*spoil)(const Sandbox& sandbox, const std::string& executable);
        const char* gameState;
    } cases[] = {
        {"no build",
         [](const Sandbox& sandbox, const std::string&) { fs::remove_all(sandbox.supportDir()); },
         "ok"},
        {"outdated build",
         [](const Sandbox& sandbox, const std::string&) {
             // A stamp whose content does not match the current build counts as outdated.
             writeFile(sandbox.supportDir() + "/build.stamp", "0.9 0123");
         },
         "ok"},
        {"build without a stamp",
         [](const Sandbox& sandbox, const std::string&) {
             fs::remove(sandbox.supportDir() + "/build.stamp");
         },
         "ok"},
        {"executable gone",
         [](const Sandbox&, const std::string& executable) { fs::remove(executable); }, "ok"},
        {"a folder where the executable belongs",
         [](const Sandbox&, const std::string& executable) {
             fs::remove(executable);
             fs::create_directory(executable);
         },
         "ok"},
        {"game gone",
         [](const Sandbox& sandbox, const std::string&) { fs::remove_all(sandbox.steamFolder()); },
         "missing"},
    };
    for (const auto& c : cases) {
        BuiltSandbox built("echo ran\n");
        c.spoil(built.sandbox, built.executable);
        const auto run = built.sandbox.run({"--play"});
        // When the Steam folder is gone the game line carries an empty path and "missing".
        const std::string gamePath = std::string(c.gameState) == "ok" ? built.contents : "";
        EXPECT_EQ(run.output,
                  "game: " + gamePath + " (" + c.gameState + ")\ncould not start: not built\n")
            << c.what;
        // Refusing to play an unbuilt game is not a failure: status 0, and no log is ever created.
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_FALSE(fileExists(built.gameLog())) << c.what;
    }
}

TEST(Play, WithoutALogFolderTheGameWritesToTheLauncherStreams) {
    BuiltSandbox built("echo game-output\necho game-error >&2\n");
    // A regular file where a folder belongs makes creating the log folder fail with ENOTDIR.
    writeFile(built.sandbox.home() + "/.local/state", "a file where the log folder's parent goes");
    const auto run = built.sandbox.run({"--play"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find(built.gameLine()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(built.playingLine()), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("game-output\n"), std::string::npos) << run.output;
    // Said once, before the game's own words.
    EXPECT_EQ(run.errors, "Could not write the game log: " +
                              systemError(ENOTDIR, built.sandbox.logDir()) + "\ngame-error\n");
}

TEST(Play, CreatesTheLogFolderWithItsParents) {
    BuiltSandbox built("echo logged\n");
    // The whole state tree goes, so the launcher must make every missing parent of the log folder.
    fs::remove_all(built.sandbox.home() + "/.local/state");
    const auto run = built.sandbox.run({"--play"});
    EXPECT_EQ(run.status, 0) << run.output << run.errors;
    EXPECT_EQ(readFile(built.gameLog()), "logged\n");
}

TEST(Play, EmptiesTheLogAtEveryLaunch) {
    // The first run writes a long log, the second a short one.
    BuiltSandbox built("if [ -e \"$HOME/ran-once\" ]; then echo second; exit 0; fi\n"
                       ": > \"$HOME/ran-once\"\n"
                       "seq 1 5000\n");
    // Pre-filled with 100000 characters, longer than the 5000 numbers the first run writes.
    writeFile(built.gameLog(), std::string(100000, '-'));
    ASSERT_EQ(built.sandbox.run({"--play"}).status, 0);
    std::string numbers;
    for (int i = 1; i <= 5000; ++i) {
        numbers += std::to_string(i) + "\n";
    }
    EXPECT_EQ(readFile(built.gameLog()), numbers);
    ASSERT_EQ(built.sandbox.run({"--play"}).status, 0);
    // The second, shorter run must leave only its own line, with no tail of the first run's
    // numbers.
    EXPECT_EQ(readFile(built.gameLog()), "second\n");
}

TEST(Play, ReadsTheGamesStatusWhenStartedWithChildSignalsIgnored) {
    BuiltSandbox built("exit 0\n");
    // The environment is built by hand as a null-ended char* array, because execve takes no
    // std::vector.
    std::vector<std::string> entries = built.sandbox.environmentFor({});
    std::vector<char*> environment;
    for (std::string& entry : entries) {
        environment.push_back(entry.data());
    }
    environment.push_back(nullptr);
    std::string executable = built.sandbox.executable();
    std::string play = "--play";
    char* arguments[] = {executable.data(), play.data(), nullptr};
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    // A careless parent hands the launcher SIGCHLD ignored; the kernel would then reap the game
    // before the launcher could read how it ended.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // An ignored SIGCHLD survives execve, so the launcher starts with it ignored.
        std::signal(SIGCHLD, SIG_IGN);
        ::dup2(out[1], 1);
        ::execve(executable.c_str(), arguments, environment.data());
        ::_exit(127);
    }
    ::close(out[1]);
    std::string output;
    char buffer[4096];
    // Reading to end of file before waitpid keeps a full pipe from blocking the launcher while the
    // test waits for it.
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(output, built.gameLine() + built.playingLine());
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Play, ADamagedLineCostsOnlyWhatItHolds) {
    BuiltSandbox built("env -0\n");
    // "[oops" is a section header that never closes. The two values before it must still be read.
    const std::string damaged = "[General]\nextraEnv=FOO=bar\nnoVsync=true\n[oops\n";
    writeFile(built.sandbox.settingsFile(), damaged);
    // Backups of earlier damage are never overwritten.
    const std::string backup = built.sandbox.settingsFile() + ".damaged";
    writeFile(backup, "an older backup");
    writeFile(backup + "-2", "another older backup");

    const auto run = built.sandbox.run({"--play"});
    EXPECT_EQ(run.status, 0) << run.output;
    const auto variables = variablesIn(readFile(built.gameLog()));
    EXPECT_EQ(variables.count("FOO") ? variables.at("FOO") : "(unset)", "bar");
    EXPECT_EQ(variables.count("RT_NOVSYNC") ? variables.at("RT_NOVSYNC") : "(unset)", "1");

    EXPECT_EQ(readFile(backup), "an older backup");
    EXPECT_EQ(readFile(backup + "-2"), "another older backup");
    // The new backup takes the first free suffix, -3, beside the two left untouched.
    EXPECT_EQ(readFile(backup + "-3"), damaged);
    SettingsStore settings(built.sandbox.settingsFile());
    // After the run the settings file still yields the values read from the damaged text.
    EXPECT_EQ(settings.read(settingKeys::extraEnv), "FOO=bar");
    EXPECT_TRUE(settings.read(settingKeys::noVsync));
}
