#include "Sandbox.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

const char* const makeExecutable =
    "mkdir -p 'build/Tarnveil Remastered.app/Contents/MacOS'\n"
    ": > 'build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered'\n";
const char* const defaultFailure = "build: failed(\"The build failed (see the build log)\")\n";

// A sandbox whose default Steam library holds the supported demo game.
struct BuildSandbox {
    BuildSandbox() : contents(sandbox.installDemoGame(sandbox.steamFolder())) {}

    void useScript(const std::string& body) const {
        writeFile(sandbox.shippedTree() + "/tools/launcher_build.sh", body);
    }
    std::string srcDir() const { return sandbox.supportDir() + "/src"; }
    std::string builtExe() const {
        return srcDir() + "/build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered";
    }
    std::string stamp() const { return sandbox.supportDir() + "/build.stamp"; }
    std::string buildLog() const { return sandbox.logDir() + "/build.log"; }
    std::string gameLine() const { return "game: " + contents + " (ok)\n"; }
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
    for (auto it = fs::recursive_directory_iterator(root, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string path = it->path().string();
        entries[path] = it->is_symlink()        ? fs::read_symlink(path).string()
                        : it->is_regular_file() ? readFile(path)
                                                : "folder";
    }
    return entries;
}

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
    for (const char* line :
         {"\nSTEP Checking the game\n", "\nSTEP Looking for a C compiler\n",
          "\nSTEP Compiling the game\n", "\nPROGRESS 3 3\n", "\nSTEP Linking\n"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line;
    }
    EXPECT_TRUE(run.output.ends_with("\nbuild: built\n")) << run.output;
    EXPECT_EQ(readFile(build.stamp()), "1.0.0 " + build.digest());
    EXPECT_EQ(run.output.substr(build.gameLine().size()),
              readFile(build.buildLog()) + "build: built\n");

    const std::string original = build.contents + "/MacOS/TarnveilRemastered";
    const std::string game = runShell("RT_RENDERER=gl RT_SCREEN='Main Screen' TVX_GAME_BINARY='" +
                                      original + "' '" + build.builtExe() + "'");
    EXPECT_NE(game.find("  RT_RENDERER=gl\n  RT_SCREEN=Main Screen\n"), std::string::npos) << game;
    EXPECT_NE(game.find("TVX_GAME_BINARY=" + original + "\n"), std::string::npos) << game;
    EXPECT_NE(game.find("first line: TARNVEIL-REMASTERED-ORIGINAL-STAND-IN 1.0.4\n"),
              std::string::npos)
        << game;
}

TEST(HeadlessBuild, ShippedScriptExplainsWhatIsMissing) {
    BuildSandbox build;
    const auto run = build.sandbox.run({"--build"}, {{"CC", "/nonexistent/cc"}});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("\nbuild: failed(\"No C compiler found (looked for "
                              "\\\"/nonexistent/cc\\\")."),
              std::string::npos)
        << run.output;

    // Backslashes in the path are printed as they are: "\\c" would end an echo's output.
    const std::string script = build.sandbox.shippedTree() + "/tools/launcher_build.sh";
    const std::string missing = build.sandbox.root() + "/no game \\c\\n\\t";
    const std::string noGame = runShell("/bin/sh '" + script + "' '" + missing + "'; echo \"$?\"");
    EXPECT_EQ(noGame, "STEP Checking the game\nERROR No game found at \"" + missing +
                          "/MacOS/TarnveilRemastered\". Choose the game's app bundle and build "
                          "again.\n1\n");
}

TEST(HeadlessBuild, ReportsTheResultOfTheScript) {
    const std::string manyLines = "i=0; while [ $i -lt 20000 ]; do echo \"line $i\"; "
                                  "i=$((i+1)); done\n";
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
        {"error lines do not fail a build",
         std::string("echo 'ERROR ignored'\n") + makeExecutable + "exit 0\n", "build: built\n"},
        {"a non-zero status with the executable", std::string(makeExecutable) + "exit 4\n",
         defaultFailure},
        {"a script ended by a signal", std::string(makeExecutable) + "kill -KILL $$\n",
         defaultFailure},
        {"quoting of the message", "printf 'ERROR \"q\" \\\\ t\\t\\n'\nexit 1\n",
         "build: failed(\"\\\"q\\\" \\\\ t\\t\")\n"},
        {"an error line right before the exit", manyLines + "echo 'ERROR final words'\nexit 1\n",
         "build: failed(\"final words\")\n"},
        {"a last line without a line end", "printf 'ERROR not a line'\nexit 1\n", defaultFailure},
    };
    for (const auto& c : cases) {
        BuildSandbox build;
        build.useScript(c.script);
        const auto run = build.sandbox.run({"--build"});
        EXPECT_TRUE(run.output.ends_with(c.buildLine)) << c.name << ":\n" << run.output;
        const bool built = c.buildLine == "build: built\n";
        EXPECT_EQ(run.status, built ? 0 : 1) << c.name;
        EXPECT_EQ(fileExists(build.stamp()), built) << c.name;
        EXPECT_EQ(run.errors, "") << c.name;
    }
}

TEST(HeadlessBuild, EchoesEveryLineAsTheScriptWroteIt) {
    BuildSandbox build;
    build.useScript(std::string("printf 'STEP one\\nplain\\nPROGRESS 1 2\\nERROR e\\n'\n"
                                "printf 'CR LF\\r\\nstays in the line\\n\\nSTEP\\n'\n"
                                "printf 'bad \\377 nul \\000 end\\n'\n") +
                    makeExecutable + "printf 'no line end'\n");
    const auto run = build.sandbox.run({"--build"});
    const std::string echoed = "STEP one\nplain\nPROGRESS 1 2\nERROR e\n"
                               "CR LF\r\nstays in the line\n\nSTEP\n"
                               "bad \xEF\xBF\xBD nul \0 end\n"s;
    EXPECT_EQ(run.output, build.gameLine() + echoed + "build: built\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readFile(build.buildLog()), "STEP one\nplain\nPROGRESS 1 2\nERROR e\n"
                                          "CR LF\r\nstays in the line\n\nSTEP\n"
                                          "bad \xFF nul \0 end\nno line end"s);
}

TEST(HeadlessBuild, ACharacterCutBetweenChunksIsReplacedOnlyInTheEcho) {
    BuildSandbox build;
    build.useScript(std::string("printf 'caf\\303'\nsleep 0.5\nprintf '\\251\\n'\n") +
                    makeExecutable);
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.output, build.gameLine() + "caf\xEF\xBF\xBD\xEF\xBF\xBD\nbuild: built\n");
    EXPECT_EQ(readFile(build.buildLog()), "caf\xC3\xA9\n");
}

TEST(HeadlessBuild, CarriesATenMegabyteLine) {
    BuildSandbox build;
    build.useScript("head -c 10000000 /dev/zero | tr '\\0' y\necho\n"
                    "echo 'ERROR after the long line'\nexit 1\n");
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.output, build.gameLine() + std::string(10'000'000, 'y') +
                              "\nERROR after the long line\n"
                              "build: failed(\"after the long line\")\n");
    EXPECT_EQ(fs::file_size(build.buildLog()), 10'000'000u + 1 + 26);
}

TEST(HeadlessBuild, EndsWhenTheScriptExitsThoughAProcessItLeftHoldsThePipe) {
    BuildSandbox build;
    build.useScript(std::string("sleep 300 &\necho $! > leftover.pid\necho started\n") +
                    makeExecutable);
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.output, build.gameLine() + "started\nbuild: built\n");
    EXPECT_EQ(run.status, 0);
    const pid_t leftover = std::stoi(readFile(build.srcDir() + "/leftover.pid"));
    EXPECT_EQ(::kill(leftover, 0), 0) << "the launcher must leave the process running";
    ::kill(leftover, SIGKILL);
}

TEST(HeadlessBuild, RunsWithoutALogWhenNoneCanBeWritten) {
    for (const bool logFolderIsAFile : {true, false}) {
        BuildSandbox build;
        if (logFolderIsAFile) {
            writeFile(build.sandbox.logDir(), "in the way");
        } else {
            makeFolders(build.buildLog());
        }
        build.useScript(std::string("echo working\n") + makeExecutable);
        const auto run = build.sandbox.run({"--build"});
        EXPECT_EQ(run.output, build.gameLine() + "working\nbuild: built\n") << logFolderIsAFile;
        EXPECT_EQ(run.status, 0);
    }
}

TEST(HeadlessBuild, StampHoldsTheVersionWhenTheBuildEnds) {
    BuildSandbox build;
    build.useScript("printf '2.0.0\\n' > '" + build.sandbox.shippedTree() + "/VERSION'\n" +
                    makeExecutable);
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readFile(build.stamp()), "2.0.0 " + build.digest());
}

TEST(HeadlessBuild, TouchesNothingWhileTheGameIsNotOk) {
    const struct {
        const char* name;
        bool installGame;
        std::string gameState;
        std::string buildLine;
    } cases[] = {
        {"missing", false, "missing", "build: outdated\n"},
        {"unsupported", true, "unsupported", "build: outdated\n"},
    };
    for (const auto& c : cases) {
        Sandbox sandbox;
        std::string contents;
        if (c.installGame) {
            contents = sandbox.installDemoGame(sandbox.steamFolder());
            writeFile(contents + "/MacOS/TarnveilRemastered", "another release");
        }
        const std::string srcDir = sandbox.supportDir() + "/src";
        writeFile(srcDir + "/build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered",
                  "earlier build");
        writeFile(srcDir + "/stale", "stale");
        writeFile(sandbox.supportDir() + "/build.stamp", "old stamp");
        writeFile(sandbox.logDir() + "/build.log", "old log");
        const auto supportBefore = snapshot(sandbox.supportDir());
        const auto logsBefore = snapshot(sandbox.logDir());

        const auto run = sandbox.run({"--build"});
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
    fs::create_directory_symlink(userData, build.srcDir() + "/data");
    fs::create_directory_symlink(userData, build.srcDir() + "/build/cache");
    writeFile(build.srcDir() + "/venv/lib/site.py", "kept");
    writeFile(build.srcDir() + "/stale", "removed");
    build.useScript(std::string("LC_ALL=C ls -A\n") + makeExecutable);

    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.output, build.gameLine() + "VERSION\ngame\ntools\nvenv\nbuild: built\n");
    EXPECT_EQ(snapshot(userData), (std::map<std::string, std::string>{
                                      {userData + "/precious.txt", "never lose this"}}));
    EXPECT_EQ(readFile(build.srcDir() + "/venv/lib/site.py"), "kept");
}

TEST(HeadlessBuild, AShippedVenvCollidesWithTheKeptOne) {
    BuildSandbox build;
    writeFile(build.sandbox.shippedTree() + "/venv/shipped", "shipped");
    writeFile(build.srcDir() + "/venv/own", "own");
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.output, build.gameLine() + "build: failed(\"Could not copy the sources: " +
                              systemError(EEXIST, build.srcDir() + "/venv") + "\")\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fileExists(build.buildLog()));
    EXPECT_EQ(readFile(build.srcDir() + "/venv/own"), "own");
}
