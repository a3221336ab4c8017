/*
 * Runs the launcher headless inside a fresh Sandbox and checks the exact lines it prints for
 * --build, --play and --help, its exit status and the files it leaves behind. Most cases go
 * through sandbox.run, which hands back the output and status. The two local helpers start the
 * launcher through startChild instead, with standard output aimed at a chosen descriptor. That
 * lets a test read a regular file afterwards, or give the launcher a pipe whose reader is already
 * gone. Every loop iteration builds its own Sandbox, so no build, log or setting carries over from
 * one case to the next.
 */
#include "BuiltGame.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

// Runs `program` (the sandbox's launcher, or a link to it) in the sandbox's environment with its
// standard output going to `output`, which is closed here; returns the exit status (128 + the
// signal for a launcher ended by one).
int runWithOutputTo(const Sandbox& sandbox, const std::string& program,
                    const std::vector<std::string>& arguments, int output) {
    ChildSpec request;
    request.program = program;
    request.arguments = arguments;
    request.environment = sandbox.environmentFor();
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::to(output);
    // The parent's copy is closed on every path, including a failed start, so the function owns
    // `output` from the moment it is called. The started launcher is then the only holder of that
    // stream.
    const StartedChild child = startChild(request);
    ::close(output);
    if (!child.started()) {
        return -1;
    }
    const ExitStatus status = waitForExit(child.pid);
    // A launcher ended by SIGTERM (15) yields 143. A failed start yields -1, so neither can be
    // mistaken for an ordinary exit status.
    return status.bySignal ? 128 + status.number : status.number;
}

// The same with standard output going to a regular file, where it stays for the test to read.
int runIntoFile(const Sandbox& sandbox, const std::string& program,
                const std::vector<std::string>& arguments, const std::string& outputFile) {
    // O_TRUNC empties a file left from an earlier run, and O_CLOEXEC keeps this descriptor out of
    // other children. A failed open returns -1 before anything runs.
    const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    return fd < 0 ? -1 : runWithOutputTo(sandbox, program, arguments, fd);
}

} // namespace

TEST(Headless, BuildsBeforePlayingWhicheverOrderTheArgumentsCome) {
    // The third order adds a stray word and a second --play. All three must build exactly once,
    // then play exactly once.
    const std::vector<std::string> orders[] = {
        {"--build", "--play"},
        {"--play", "--build"},
        {"--play", "other", "--build", "--play"},
    };
    for (const auto& arguments : orders) {
        Sandbox sandbox;
        const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
        const auto run = sandbox.run(arguments);
        const std::string gameLog = sandbox.logDir() + "/game.log";
        // The build log's whole content is echoed to standard output between the game line and
        // "build: built".
        EXPECT_EQ(run.output, "game: " + contents + " (ok)\n" +
                                  readFile(sandbox.logDir() + "/build.log") + "build: built\n" +
                                  "playing (log: " + gameLog + ")\n")
            << arguments.front();
        EXPECT_EQ(run.status, 0) << arguments.front();
        EXPECT_NE(readFile(gameLog).find("The demo game ends here."), std::string::npos)
            << arguments.front();
    }
}

TEST(Headless, LinesReachAnOutputFileByTheEnd) {
    BuiltSandbox built("echo played\n");
    const std::string played = built.sandbox.root() + "/played.txt";
    // A regular file rather than a pipe: the lines must already be in it when the launcher has
    // exited.
    EXPECT_EQ(runIntoFile(built.sandbox, built.sandbox.executable(), {"--play"}, played), 0);
    EXPECT_EQ(readFile(played), built.gameLine() + built.playingLine());

    Sandbox missing;
    const std::string notBuilt = missing.root() + "/not-built.txt";
    // With no game installed the path between the two blanks of "game:  (missing)" is empty, and
    // the build fails with status 1.
    EXPECT_EQ(runIntoFile(missing, missing.executable(), {"--build"}, notBuilt), 1);
    EXPECT_EQ(readFile(notBuilt), "game:  (missing)\nbuild: notBuilt\n");
}

TEST(Headless, ALinkToTheLauncherFindsTheResourcesBesideTheRealExecutable) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    const std::string link = sandbox.root() + "/elsewhere/bin/launcher";
    std::filesystem::create_directories(sandbox.root() + "/elsewhere/bin");
    // The link lives in a folder unrelated to the launcher. Reaching the game line and "not built"
    // shows the launcher resolved its resources through the link.
    std::filesystem::create_symlink(sandbox.executable(), link);
    const std::string output = sandbox.root() + "/output.txt";
    EXPECT_EQ(runIntoFile(sandbox, link, {"--play"}, output), 0);
    EXPECT_EQ(readFile(output), "game: " + contents + " (ok)\ncould not start: not built\n");
}

TEST(Headless, ABuildGoesOnWhenNobodyReadsItsOutputAnyMore) {
    Sandbox sandbox;
    sandbox.installDemoGame(sandbox.steamFolder());
    int output[2];
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    ::close(output[0]); // the reader is gone before the first line
    // Writes to this pipe can only fail now. The build must still finish with status 0 and leave
    // the built executable.
    EXPECT_EQ(runWithOutputTo(sandbox, sandbox.executable(), {"--build"}, output[1]), 0);
    EXPECT_TRUE(fileExists(builtExecutablePath(sandbox.supportDir())));
}

// Scripts read the headless lines and the usage: they are English whatever the desktop's
// language, though the launcher beside them holds the window's translations.
TEST(Headless, PrintsTheSameEnglishLinesWhateverTheDesktopLanguage) {
    const std::map<std::string, std::string> desktops[] = {
        {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}},
        {{"LC_ALL", "de_DE.UTF-8"}},
        {{"LANGUAGE", "ja:fr:es"}, {"LANG", "C.UTF-8"}},
    };
    // The reference usage is taken in the C locale; every desktop below must print it byte for
    // byte.
    const std::string usage = Sandbox().run({"--help"}, {{"LANG", "C"}}).output;
    ASSERT_NE(usage.find("Usage: tarnveil-launcher"), std::string::npos);
    for (const auto& desktop : desktops) {
        // std::map orders keys alphabetically, so the label is the first key. For the first
        // desktop that is "LANG=de_DE.UTF-8", because LANG sorts before LANGUAGE.
        const std::string named = desktop.begin()->first + "=" + desktop.begin()->second;
        Sandbox sandbox;
        EXPECT_EQ(sandbox.run({"--help"}, desktop).output, usage) << named;

        // Before the game is installed, so the build fails at once with the same lines as in any
        // other locale.
        const auto missing = sandbox.run({"--build"}, desktop);
        EXPECT_EQ(missing.output, "game:  (missing)\nbuild: notBuilt\n") << named;
        EXPECT_EQ(missing.status, 1) << named;

        const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
        const auto played = sandbox.run({"--build", "--play"}, desktop);
        EXPECT_EQ(played.output, "game: " + contents + " (ok)\n" +
                                     readFile(sandbox.logDir() + "/build.log") + "build: built\n" +
                                     "playing (log: " + sandbox.logDir() + "/game.log)\n")
            << named;
        EXPECT_EQ(played.status, 0) << named;
    }
}
