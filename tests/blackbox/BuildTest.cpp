/*
 * Black-box tests of a headless --build run. Each test sets up a sandbox with the demo game, often
 * swaps in a small build script, runs the launcher and checks its standard output, exit status,
 * stamp file and build log. Together they pin down how sources are staged into the support
 * folder's src and how the script's lines are echoed and logged. They also cover how the result
 * line follows from ERROR lines and the exit status, how leftover processes are ended, and why
 * nothing is touched when the game or a compiler is missing.
 */
#include "BuildOutput.h"
#include "ProcessRuns.h"
#include "Sandbox.h"
#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The result line expected when the script fails without an ERROR line, or exits in a way that
// does not count as built.
const char* const defaultFailure = "build: failed(\"The build failed (see the build log)\")\n";

// A sandbox whose default Steam library holds the supported demo game.
struct BuildSandbox {
    BuildSandbox() : contents(sandbox.installDemoGame(sandbox.steamFolder())) {}

    std::string srcDir() const { return sandbox.supportDir() + "/src"; }
    std::string builtExe() const {
        return srcDir() + "/build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered";
    }
    std::string stamp() const { return sandbox.supportDir() + "/build.stamp"; }
    std::string buildLog() const { return sandbox.logDir() + "/build.log"; }
    std::string gameLine() const { return "game: " + contents + " (ok)\n"; }
    // Takes the first space-separated field of the shipped checksum file; if the text has no
    // space, the whole text comes back. The stamp holds this after the version.
    std::string digest() const {
        const std::string text = readFile(sandbox.shippedTree() + "/tools/orig.sha256");
        return text.substr(0, text.find(' '));
    }

    Sandbox sandbox;
    std::string contents;
};

// Every entry under `root` with its content or link target; empty when `root` does not exist.
std::map<std::string, std::string> snapshot(const std::string& root) {
    std::map<std::string, std::string> entries;
    std::error_code error;
    // The error_code overloads keep a missing root from throwing: the iterator starts at end and
    // the map stays empty.
    for (auto it = fs::recursive_directory_iterator(root, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string path = it->path().string();
        // Symlinks are tested first because is_regular_file follows links. Recording the link
        // target keeps a link apart from what it points to, and by default the iterator does not
        // descend through directory links.
        entries[path] = it->is_symlink()        ? fs::read_symlink(path).string()
                        : it->is_regular_file() ? readFile(path)
                                                : "folder";
    }
    return entries;
}

// Runs the command through the shell and returns only its standard output. Standard error passes
// through and the exit status is dropped, so callers append echo $? when they need it. A failed
// popen gives an empty string.
std::string runShell(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, got);
    }
    ::pclose(pipe);
    return output;
}

} // namespace

TEST(HeadlessBuild, ShippedTreeBuildsTheDemoGameThatReportsItsOptions) {
    BuildSandbox build;
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.substr(0, build.gameLine().size()), build.gameLine());
    // The stages in order; the compile counts each file once, however the jobs interleave.
    std::size_t stage = 0;
    for (const char* line :
         {"STEP Checking the game\n", "STEP Looking for a C compiler\n",
          "STEP Preparing the tools\n", "STEP Recompiling the game's code\n",
          "STEP Compiling the game\n", "STEP Linking\n", "STEP Finishing the app bundle\n"}) {
        // Each search starts where the previous stage was found, so the stages must appear in this
        // order; the leading newline makes each one start a line.
        stage = run.output.find("\n" + std::string(line), stage);
        ASSERT_NE(stage, std::string::npos) << line << run.output;
    }
    const std::string progress = progressOfStage(run.output, "Compiling the game");
    const std::string total = restOfLine(progress, "PROGRESS 0 ");
    ASSERT_FALSE(total.empty()) << run.output;
    // The compile stage's progress must count up from 0, one file at a time, to the total given in
    // its first PROGRESS line.
    EXPECT_EQ(progress, countedOneByOne(std::stoi(total)));
    EXPECT_TRUE(run.output.ends_with("\nbuild: built\n")) << run.output;
    EXPECT_EQ(readFile(build.stamp()), "1.0.0 " + build.digest());
    // Everything after the game line is the build log plus the result line: the log holds the
    // script's output but neither the game line nor the verdict.
    EXPECT_EQ(run.output.substr(build.gameLine().size()),
              readFile(build.buildLog()) + "build: built\n");

    const std::string original = build.contents + "/MacOS/TarnveilRemastered";
    // Runs the built executable with renderer, screen and original-binary variables set; it must
    // print them back, along with the original's first line and its recompiled-code count.
    const std::string game = runShell("RT_RENDERER=gl RT_SCREEN='Main Screen' TVX_GAME_BINARY='" +
                                      original + "' '" + build.builtExe() + "'");
    EXPECT_NE(game.find("  RT_RENDERER=gl\n  RT_SCREEN=Main Screen\n"), std::string::npos) << game;
    EXPECT_NE(game.find("TVX_GAME_BINARY=" + original + "\n"), std::string::npos) << game;
    EXPECT_NE(game.find("first line: TARNVEIL-REMASTERED-ORIGINAL-STAND-IN 1.0.4\n"),
              std::string::npos)
        << game;
    // The game runs the recompiled code, all of it: as many functions as the recompiler found.
    const std::string found = restOfLine(run.output, "bytes from " + original + ": ");
    EXPECT_TRUE(found.ends_with(" functions")) << run.output;
    // The function count the recompiler reported must open the game's recompiled-code line,
    // followed by a comma.
    EXPECT_EQ(restOfLine(game, "Recompiled code: ").substr(0, found.size() + 1), found + ",")
        << game;
}

TEST(HeadlessBuild, ShippedScriptExplainsWhatIsMissing) {
    BuildSandbox build;
    const auto run = build.sandbox.run({"--build"}, {{"CC", "/nonexistent/cc"}});
    EXPECT_EQ(run.status, 1);
    // The compiler path appears with escaped quotes inside the quoted failure message.
    EXPECT_NE(run.output.find("\nbuild: failed(\"No C compiler found (looked for "
                              "\\\"/nonexistent/cc\\\")."),
              std::string::npos)
        << run.output;
    // Its lines are the same on a desktop in another language: the script speaks English to a
    // headless run.
    const auto german = build.sandbox.run(
        {"--build"}, {{"CC", "/nonexistent/cc"}, {"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(german.output, run.output);

    // Backslashes in the path are printed as they are: "\\c" would end an echo's output.
    const std::string script = build.sandbox.shippedTree() + "/tools/launcher_build.sh";
    // The path ends in backslash sequences. An echo that interpreted them would cut the message at
    // \c, so the expected text checks that they are printed as they are.
    const std::string missing = build.sandbox.root() + "/no game \\c\\n\\t";
    // Runs the script directly with a missing game path; echo $? appends the script's exit status
    // as a last line.
    const std::string noGame = runShell("/bin/sh '" + script + "' '" + missing + "'; echo \"$?\"");
    EXPECT_EQ(noGame, "STEP Checking the game\nERROR No game found at \"" + missing +
                          "/MacOS/TarnveilRemastered\". Choose the game's app bundle and build "
                          "again.\n1\n");
}

TEST(HeadlessBuild, ReportsTheResultOfTheScript) {
    // Twenty thousand lines come before the final one, so the last ERROR line must still be found
    // after much output has passed.
    const std::string manyLines = "i=0; while [ $i -lt 20000 ]; do echo \"line $i\"; "
                                  "i=$((i+1)); done\n";
    // Each case pairs a script with the result line it must end on. Only status 0 with a regular
    // file at the executable's path counts as built. The last ERROR line supplies the failure
    // message and is ignored on success. Quotes, backslashes and tabs in the message are escaped,
    // and a last line without a line end is still read.
    const struct {
        const char* name;
        std::string script;
        std::string buildLine;
    } cases[] = {
        {"the last error line counts", "echo 'ERROR first'\necho 'ERROR second'\nexit 2\n",
         "build: failed(\"second\")\n"},
        {"an empty error message", "echo 'ERROR '\nexit 1\n", "build: failed(\"\")\n"},
        {"no error line", "exit 1\n", defaultFailure},
        {"status 0 without the executable", "exit 0\n", defaultFailure},
        {"status 0 with a folder where the executable belongs",
         "mkdir -p 'build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered'\nexit 0\n",
         defaultFailure},
        {"error lines do not fail a build",
         std::string("echo 'ERROR ignored'\n") + makesTheGame + "exit 0\n", "build: built\n"},
        {"a non-zero status with the executable", std::string(makesTheGame) + "exit 4\n",
         defaultFailure},
        {"a script ended by a signal", std::string(makesTheGame) + "kill -KILL $$\n",
         defaultFailure},
        {"quoting of the message", "printf 'ERROR \"q\" \\\\ t\\t\\n'\nexit 1\n",
         "build: failed(\"\\\"q\\\" \\\\ t\\t\")\n"},
        {"an error line right before the exit", manyLines + "echo 'ERROR final words'\nexit 1\n",
         "build: failed(\"final words\")\n"},
        {"a last error line without a line end", "printf 'ERROR no line end'\nexit 1\n",
         "build: failed(\"no line end\")\n"},
        {"a last error line without a line end after many lines",
         manyLines + "printf 'ERROR at the very end'\nexit 1\n",
         "build: failed(\"at the very end\")\n"},
        {"a last plain line without a line end", "printf 'ERROR first\\nlast words'\nexit 1\n",
         "last words\nbuild: failed(\"first\")\n"},
    };
    for (const auto& c : cases) {
        BuildSandbox build;
        build.sandbox.useBuildScript(c.script);
        const auto run = build.sandbox.run({"--build"});
        EXPECT_TRUE(run.output.ends_with(c.buildLine)) << c.name << ":\n" << run.output;
        // Only the built line means success, and it alone goes with status 0 and a stamp file.
        const bool built = c.buildLine == "build: built\n";
        EXPECT_EQ(run.status, built ? 0 : 1) << c.name;
        EXPECT_EQ(fileExists(build.stamp()), built) << c.name;
        // No case may write anything to standard error.
        EXPECT_EQ(run.errors, "") << c.name;
    }
}

TEST(HeadlessBuild, EchoesEveryLineAsTheScriptWroteIt) {
    BuildSandbox build;
    build.sandbox.useBuildScript(
        std::string("printf 'STEP one\\nplain\\nPROGRESS 1 2\\nERROR e\\n'\n"
                    "printf 'CR LF\\r\\nstays in the line\\n\\nSTEP\\n'\n"
                    "printf 'bad \\377 nul \\000 end\\n'\n") +
        makesTheGame + "printf 'no line end\\r\\n'\n");
    const auto run = build.sandbox.run({"--build"});
    // The echo keeps CR, empty lines and the NUL byte, but the invalid byte written as \377 comes
    // out as a three-byte sequence; the log below keeps the raw byte.
    const std::string echoed = "STEP one\nplain\nPROGRESS 1 2\nERROR e\n"
                               "CR LF\r\nstays in the line\n\nSTEP\n"
                               "bad \xEF\xBF\xBD nul \0 end\nno line end\r\n\n"s;
    EXPECT_EQ(run.output, build.gameLine() + echoed + "build: built\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readFile(build.buildLog()), "STEP one\nplain\nPROGRESS 1 2\nERROR e\n"
                                          "CR LF\r\nstays in the line\n\nSTEP\n"
                                          "bad \xFF nul \0 end\nno line end\r\n"s);
}

TEST(HeadlessBuild, EchoesEachLineWhileTheScriptRuns) {
    // The script goes on only once its first line has reached the launcher's standard output, a
    // file here.
    BuildSandbox build;
    const std::string echoFile = build.sandbox.root() + "/echo.txt";
    build.sandbox.useBuildScript(std::string("echo first\n"
                                             "until grep -q first \"$ECHO_FILE\"; do :; done\n"
                                             "echo second\n") +
                                 makesTheGame);
    // The launcher's output goes to a plain file that the script polls. If the launcher held lines
    // back, the script would spin on grep and waitpid would never return.
    const int echo = ::open(echoFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ChildSpec request;
    request.program = build.sandbox.executable();
    request.arguments = {"--build"};
    request.environment = build.sandbox.environmentFor({{"ECHO_FILE", echoFile}});
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::to(echo);
    const StartedChild child = startChild(request);
    ::close(echo);
    ASSERT_TRUE(child.started()) << child.failure->message;
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(echoFile), build.gameLine() + "first\nsecond\nbuild: built\n");
}

TEST(HeadlessBuild, ACharacterCutBetweenReadsArrivesWhole) {
    // The script writes the second byte of "é" only once the launcher has read the first: the
    // build log file then holds it.
    BuildSandbox build;
    // The script waits until the log has 4 bytes, "caf" plus the lone first byte, so the launcher
    // must have read and logged that byte before the second one exists.
    build.sandbox.useBuildScript(std::string("log=\"$HOME/.local/state/TarnveilRecomp/build.log\"\n"
                                             "printf 'caf\\303'\n"
                                             "until [ \"$(wc -c < \"$log\")\" -ge 4 ]; do :; done\n"
                                             "printf '\\251\\n'\n") +
                                 makesTheGame);
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.output, build.gameLine() + "caf\xC3\xA9\nbuild: built\n");
    EXPECT_EQ(readFile(build.buildLog()), "caf\xC3\xA9\n");
}

TEST(HeadlessBuild, EchoesMultiByteTextFromABusyPipeByteForByte) {
    // Many lines of two- to four-byte characters, of varying lengths, so that reads end inside
    // characters at every position; the script keeps a copy of what it wrote.
    BuildSandbox build;
    build.sandbox.useBuildScript(
        std::string("awk 'BEGIN { for (i = 0; i < 200000; i++) "
                    "printf \"%d Gr\303\266\303\237e \303\244ndern "
                    "\346\227\245\346\234\254\350\252\236 \360\237\230\200\\n\", "
                    "i }' | tee written.txt\n") +
        makesTheGame);
    const auto run = build.sandbox.run({"--build"});
    const std::string written = readFile(build.srcDir() + "/written.txt");
    // Over five million bytes ensures the output spans many pipe reads.
    ASSERT_GT(written.size(), 5'000'000u);
    const std::string expected = build.gameLine() + written + "build: built\n";
    EXPECT_EQ(run.output.size(), expected.size());
    // Compared without printing either string, since a mismatch would dump megabytes.
    EXPECT_TRUE(run.output == expected) << "the echo differs from what the script wrote";
    EXPECT_EQ(readFile(build.buildLog()), written);
}

TEST(HeadlessBuild, ATenMegabyteLineKeepsItsEndsAndTheLogFileEveryByte) {
    BuildSandbox build;
    build.sandbox.useBuildScript("printf 'STEP '\nhead -c 10000000 /dev/zero | tr '\\0' y\necho\n"
                                 "echo 'ERROR after the long line'\nexit 1\n");
    const auto run = build.sandbox.run({"--build"});
    // The overlong line is echoed as its first 32768 bytes (the 5 of "STEP " included), a marker,
    // and its last 32768 bytes: 10,000,005 − 65,536 = 9,934,469 bytes left out. The next line is
    // echoed whole.
    EXPECT_EQ(run.output, build.gameLine() + "STEP " + std::string(32768 - 5, 'y') +
                              "[\u2026 9934469 bytes left out \u2026]" + std::string(32768, 'y') +
                              "\nERROR after the long line\n"
                              "build: failed(\"after the long line\")\n");
    // The log keeps the line uncut: 5 bytes of "STEP ", 10,000,000 y's, 1 newline and 26 bytes for
    // the ERROR line.
    EXPECT_EQ(fs::file_size(build.buildLog()), 5 + 10'000'000u + 1 + 26);
}

// A process the script left running holds the output pipe and would run on unseen: the build
// ends when the script has ended, and what it left is ended and named in the log.
TEST(HeadlessBuild, EndsWhatTheScriptLeftRunningAndNamesIt) {
    BuildSandbox build;
    // The script ends once its child runs `sleep` (on a busy machine the child may still be the
    // shell's copy when the script would end).
    build.sandbox.useBuildScript(
        std::string("sleep 300 &\necho $! > leftover.pid\n"
                    "while [ \"$(cat /proc/$!/comm)\" != sleep ]; do :; done\necho started\n") +
        makesTheGame);
    const auto run = build.sandbox.run({"--build"});
    // The pid file ends with the newline echo wrote, which the substr calls drop.
    const std::string leftover = readFile(build.srcDir() + "/leftover.pid");
    EXPECT_EQ(run.output, build.gameLine() + "started\nEnding a process the build left running: " +
                              leftover.substr(0, leftover.size() - 1) + " (sleep 300)\n" +
                              "build: built\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(processRuns(leftover.substr(0, leftover.size() - 1)))
        << "the leftover must have ended";
}

TEST(HeadlessBuild, RunsWithoutALogWhenNoneCanBeWritten) {
    // Tests two ways the log cannot be written: a file where the log folder belongs, or a folder
    // where build.log belongs.
    for (const bool logFolderIsAFile : {true, false}) {
        BuildSandbox build;
        if (logFolderIsAFile) {
            writeFile(build.sandbox.logDir(), "in the way");
        } else {
            makeFolders(build.buildLog());
        }
        build.sandbox.useBuildScript(std::string("echo working\n") + makesTheGame);
        const auto run = build.sandbox.run({"--build"});
        EXPECT_EQ(run.output, build.gameLine() + "working\nbuild: built\n") << logFolderIsAFile;
        EXPECT_EQ(run.status, 0);
    }
}

// The stamp says what was built: sources updated during the build leave it outdated at once.
TEST(HeadlessBuild, StampHoldsTheVersionTheBuildStartedWith) {
    BuildSandbox build;
    // The script rewrites the shipped VERSION mid-build, so the result is outdated with status 1,
    // while the stamp keeps the 1.0.0 the build started with.
    build.sandbox.useBuildScript(std::string("printf '2.0.0\\n' > \"$SHIPPED_TREE/VERSION\"\n") +
                                 makesTheGame);
    const auto run =
        build.sandbox.run({"--build"}, {{"SHIPPED_TREE", build.sandbox.shippedTree()}});
    EXPECT_EQ(readFile(build.stamp()), "1.0.0 " + build.digest());
    EXPECT_TRUE(run.output.ends_with("build: outdated\n")) << run.output;
    EXPECT_EQ(run.status, 1);
}

// The window's rule: a game that is not ok, or no C compiler, and the build does not start.
TEST(HeadlessBuild, TouchesNothingWhereTheWindowWouldNotBuild) {
    // In the unsupported case the game's executable gets other content; in the last case PATH
    // names only a folder that does not exist. A missing game leaves the contents path empty in
    // the game line.
    const struct {
        const char* name;
        bool installGame;
        bool supported;
        std::map<std::string, std::string> environment;
        std::string gameState;
        std::string buildLine;
    } cases[] = {
        {"missing", false, false, {}, "missing", "build: outdated\n"},
        {"unsupported", true, false, {}, "unsupported", "build: outdated\n"},
        {"no C compiler on PATH",
         true,
         true,
         {{"PATH", "/nonexistent"}},
         "ok",
         "build: failed(\"Building needs a C compiler\")\n"},
    };
    for (const auto& c : cases) {
        Sandbox sandbox;
        std::string contents;
        if (c.installGame) {
            contents = sandbox.installDemoGame(sandbox.steamFolder());
        }
        if (c.installGame && !c.supported) {
            writeFile(contents + "/MacOS/TarnveilRemastered", "another release");
        }
        const std::string srcDir = sandbox.supportDir() + "/src";
        writeFile(srcDir + "/build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered",
                  "earlier build");
        writeFile(srcDir + "/stale", "stale");
        writeFile(sandbox.supportDir() + "/build.stamp", "old stamp");
        writeFile(sandbox.logDir() + "/build.log", "old log");
        // The snapshots are taken after planting an earlier build, a stale file, a stamp and a
        // log, so any removal or rewrite shows up as a difference.
        const auto supportBefore = snapshot(sandbox.supportDir());
        const auto logsBefore = snapshot(sandbox.logDir());

        const auto run = sandbox.run({"--build"}, c.environment);
        EXPECT_EQ(run.output, "game: " + contents + " (" + c.gameState + ")\n" + c.buildLine)
            << c.name;
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(snapshot(sandbox.supportDir()), supportBefore) << c.name;
        EXPECT_EQ(snapshot(sandbox.logDir()), logsBefore) << c.name;
    }
}

TEST(HeadlessBuild, StagingKeepsVenvAndNeverFollowsLinks) {
    BuildSandbox build;
    const std::string userData = build.sandbox.root() + "/user data";
    writeFile(userData + "/precious.txt", "never lose this");
    makeFolders(build.srcDir() + "/build");
    // These are links from src and from src/build into user data: staging must remove the links,
    // not what they point to.
    fs::create_directory_symlink(userData, build.srcDir() + "/data");
    fs::create_directory_symlink(userData, build.srcDir() + "/build/cache");
    writeFile(build.srcDir() + "/venv/lib/site.py", "kept");
    writeFile(build.srcDir() + "/stale", "removed");
    // LC_ALL=C sorts the listing bytewise. It lists the staged src, so stale, data and build must
    // be gone while venv stays beside the shipped entries.
    build.sandbox.useBuildScript(std::string("LC_ALL=C ls -A\n") + makesTheGame);

    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.output, build.gameLine() + "VERSION\ngame\nsteam\ntools\nvenv\nbuild: built\n");
    EXPECT_EQ(snapshot(userData), (std::map<std::string, std::string>{
                                      {userData + "/precious.txt", "never lose this"}}));
    EXPECT_EQ(readFile(build.srcDir() + "/venv/lib/site.py"), "kept");
}

TEST(HeadlessBuild, AShippedVenvCollidesWithTheKeptOne) {
    BuildSandbox build;
    writeFile(build.sandbox.shippedTree() + "/venv/shipped", "shipped");
    writeFile(build.srcDir() + "/venv/own", "own");
    const auto run = build.sandbox.run({"--build"});
    // The shipped venv cannot be copied onto the kept one (EEXIST). The build stops before a log
    // exists, and the kept venv is untouched.
    EXPECT_EQ(run.output, build.gameLine() + "build: failed(\"Could not copy the sources: " +
                              systemError(EEXIST, build.srcDir() + "/venv") + "\")\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fileExists(build.buildLog()));
    EXPECT_EQ(readFile(build.srcDir() + "/venv/own"), "own");
}
