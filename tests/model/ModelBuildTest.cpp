#include "Fixtures.h"
#include "GatedCompiler.h"
#include "ModelFixture.h"
#include "PrivateMount.h"
#include "Sandbox.h"
#include "ScopedVariable.h"

#include "core/DesktopServices.h"
#include "core/Model.h"
#include "game/Digests.h"
#include "pipeline/BuildMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds with the shipped tree laid out beside the test executable, whose script compiles the
// demo game with the system's C compiler.
class ModelBuild : public ModelFixture {
  protected:
    void installDemoGame() const { ::installDemoGame(steamFolder()); }

    std::string buildLogFile() const { return places().logDir + "/build.log"; }
};

// The last line of a build log, whose every line ends with a line feed.
std::string lastLine(std::string log) {
    if (!log.empty()) {
        log.pop_back();
    }
    const auto lineFeed = log.rfind('\n');
    return lineFeed == std::string::npos ? log : log.substr(lineFeed + 1);
}

// While it lives, these environment variables have these values; afterwards they are as they were.
class Variables {
  public:
    explicit Variables(const std::map<std::string, std::string>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_.emplace_back(name,
                                old == nullptr ? std::nullopt : std::optional<std::string>(old));
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~Variables() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A folder chooser that picks one folder without asking.
class FolderPicker : public DesktopServices {
  public:
    explicit FolderPicker(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> chooseFolder(const Message&, const std::string&) override {
        return folder_;
    }
    void showInFileViewer(const std::string&) override {}

  private:
    std::string folder_;
};

// While it lives, what this process writes to standard error goes to the file at `path`.
class StandardErrorCapture {
  public:
    explicit StandardErrorCapture(std::string path)
        : path_(std::move(path)), saved_(::dup(STDERR_FILENO)) {
        const int file = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~StandardErrorCapture() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    std::string text() const { return readFile(path_); }

  private:
    std::string path_;
    int saved_;
};

} // namespace

TEST_F(ModelBuild, StartsNothingUnlessTheGameIsOk) {
    const struct {
        const char* name;
        std::function<void()> prepare;
        GameState state;
    } cases[] = {
        {"missing", [] {}, GameState::missing},
        {"unsupported",
         [this] {
             writeFile(::installDemoGame(steamFolder()) + "/MacOS/TarnveilRemastered", "other");
         },
         GameState::unsupported},
        // The digest arrives in a job on the main thread, which has not run yet.
        {"being checked", [this] { ::installDemoGame(steamFolder()); }, GameState::checking},
    };
    for (const auto& c : cases) {
        startInANewHome();
        c.prepare();
        const auto model = std::make_unique<Model>(places());
        if (c.state != GameState::checking) {
            serveUntil([&] { return model->gameState() != GameState::checking; });
        }
        ASSERT_EQ(model->gameState(), c.state) << c.name;
        int announcements = 0;
        model->observe([&] { ++announcements; });
        model->startBuild();
        EXPECT_EQ(announcements, 0) << c.name;
        EXPECT_EQ(model->build(), BuildState::notBuilt()) << c.name;
        EXPECT_EQ(english(model->step()), "") << c.name;
        EXPECT_FALSE(fs::exists(places().supportDir)) << c.name;
        EXPECT_FALSE(fs::exists(places().logDir)) << c.name;
        serveUntil([&] { return model->gameState() != GameState::checking; });
    }
}

TEST_F(ModelBuild, FollowsStepsAndProgressAndStartsEachBuildAfresh) {
    installDemoGame();
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::ok);

    // A first build fails: it keeps the script's message and the step it failed in.
    ::setenv("CC", "/nonexistent/cc", 1);
    model->startBuild();
    ::unsetenv("CC");
    serveUntil([&] { return model->build() != BuildState::building(); });
    const std::string message =
        "No C compiler found (looked for \"/nonexistent/cc\"). Install one with: sudo apt install "
        "build-essential (Debian, Ubuntu) or sudo dnf install gcc (Fedora), or set CC, and build "
        "again.";
    EXPECT_EQ(model->build(), BuildState::failed(Message::verbatim(message)));
    EXPECT_EQ(english(model->step()), "Looking for a C compiler");
    EXPECT_EQ(model->progress(), std::nullopt);
    EXPECT_TRUE(model->buildLog().ends_with("\nERROR " + message + "\n"));

    // The second build starts from nothing and stops at each of the compiler's gates.
    const GatedCompiler compiler(home() + "/compiler", {"main.c", "link"});
    ::setenv("CC", GatedCompiler::path().c_str(), 1);
    model->startBuild();
    ::unsetenv("CC");
    EXPECT_EQ(model->build(), BuildState::building());
    EXPECT_EQ(english(model->step()), "Preparing");
    EXPECT_EQ(model->progress(), std::nullopt);
    EXPECT_EQ(model->buildLog(), "");

    // While the game's main.c waits, the other files compile in parallel; the progress is that of
    // the last line, however far they got.
    ASSERT_NO_FATAL_FAILURE(serveUntil([&] {
        return english(model->step()) == "Compiling the game" &&
               lastLine(model->buildLog()).starts_with("PROGRESS ");
    }));
    const std::string progressLine = lastLine(model->buildLog());
    unsigned done = 0;
    unsigned total = 0;
    ASSERT_EQ(std::sscanf(progressLine.c_str(), "PROGRESS %u %u", &done, &total), 2)
        << progressLine;
    EXPECT_LT(done, total);
    EXPECT_EQ(model->progress(), double(done) / total);
    compiler.open("main.c");

    // A new stage has no progress until it reports some.
    ASSERT_NO_FATAL_FAILURE(
        serveUntil([&] { return model->buildLog().ends_with("\nSTEP Linking\n"); }));
    const std::string allCompiled =
        "PROGRESS " + std::to_string(total) + " " + std::to_string(total) + "\n";
    EXPECT_NE(model->buildLog().find("\n" + allCompiled), std::string::npos);
    EXPECT_EQ(english(model->step()), "Linking");
    EXPECT_EQ(model->progress(), std::nullopt);
    compiler.open("link");

    serveUntil([&] { return model->build() != BuildState::building(); });
    EXPECT_EQ(model->build(), BuildState::built());
    EXPECT_EQ(english(model->step()), "Finishing the app bundle");
    EXPECT_EQ(model->progress(), std::nullopt);
    EXPECT_EQ(model->buildLog(), readFile(buildLogFile()));
    EXPECT_TRUE(model->buildLog().starts_with("STEP Checking the game\n"));
}

// Whatever the last build left on show (here a stage cut off with its progress), a new build shows
// none of it from its start, before its script has printed a line.
TEST_F(ModelBuild, TheWindowsBuildSpeaksTheDesktopsLanguage) {
    installDemoGame();
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::ok);
    {
        const Variables desktop({{"CC", "/nonexistent/cc"},
                                 {"LANGUAGE", "de"},
                                 {"LC_ALL", ""},
                                 {"LC_MESSAGES", ""},
                                 {"LANG", "de_DE.UTF-8"}});
        model->startBuild();
    }
    serveUntil([&] { return model->build() != BuildState::building(); });
    EXPECT_EQ(model->build(), BuildState::failed(Message::verbatim(
                                  "Kein C-Compiler gefunden (gesucht wurde „/nonexistent/cc“). "
                                  "Installieren Sie einen mit: sudo apt install build-essential "
                                  "(Debian, Ubuntu) oder sudo dnf install gcc (Fedora), oder "
                                  "setzen Sie CC, und erstellen Sie das Spiel erneut.")));
    EXPECT_EQ(english(model->step()), "C-Compiler wird gesucht");
}

TEST_F(ModelBuild, ANewBuildClearsTheLastBuildsProgressBeforeItsFirstStep) {
    installDemoGame();
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::ok);
    {
        // A build stopped while the game's main.c is held, its step and log kept.
        const GatedCompiler compiler(home() + "/compiler", {"main.c"});
        const ScopedVariable cc("CC", GatedCompiler::path());
        model->startBuild();
        ASSERT_NO_FATAL_FAILURE(serveUntil([&] { return compiler.reached("main.c"); }));
        model->stopBuild();
        serveUntil([&] { return model->build() != BuildState::building(); });
    }
    ASSERT_EQ(model->build(), BuildState::stopped(messages::buildStopped()));
    ASSERT_EQ(english(model->step()), "Compiling the game");
    ASSERT_NE(model->buildLog(), "");

    model->startBuild();
    EXPECT_EQ(model->build(), BuildState::building());
    EXPECT_EQ(english(model->step()), "Preparing");
    EXPECT_EQ(model->progress(), std::nullopt);
    EXPECT_EQ(model->buildLog(), "");

    model->stopBuild();
    serveUntil([&] { return model->build() != BuildState::building(); });
}

TEST_F(ModelBuild, NothingButTheBuildItselfEndsBuilding) {
    installDemoGame();
    const auto model = checkedModel();
    model->startBuild();
    ASSERT_EQ(model->build(), BuildState::building());
    model->updateBuildState();
    EXPECT_EQ(model->build(), BuildState::building());

    // A game check that ends while the build runs leaves the build state alone.
    makeFolders(home() + "/not a game.app");
    FolderPicker picker(home() + "/not a game.app");
    model->setDesktopServices(&picker);
    model->chooseGame();
    EXPECT_EQ(model->gameState(), GameState::missing);
    EXPECT_EQ(model->build(), BuildState::building());

    // The build then ends, outdated: it was made from a copy that is not the game now.
    serveUntil([&] { return model->build() != BuildState::building(); });
    EXPECT_EQ(model->build(), BuildState::outdated());
}

// The stamp says what was built: a copy chosen while the build runs does not count as built.
TEST_F(ModelBuild, TheStampHoldsTheGameTheBuildStartedWith) {
    installDemoGame();
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::ok);
    const std::string original =
        sha256OfFile(model->gamePath() + "/MacOS/TarnveilRemastered").digest;
    const GatedCompiler compiler(home() + "/compiler", {"any"});
    ::setenv("CC", GatedCompiler::path().c_str(), 1);
    model->startBuild();
    ::unsetenv("CC");
    ASSERT_EQ(model->build(), BuildState::building());

    writeFile(home() + "/Other.app/Contents/MacOS/TarnveilRemastered", "another release");
    FolderPicker picker(home() + "/Other.app");
    model->setDesktopServices(&picker);
    model->chooseGame();
    serveUntil([&] { return model->gameState() != GameState::checking; });
    EXPECT_EQ(model->gameState(), GameState::unsupported);

    compiler.open("any");
    serveUntil([&] { return model->build() != BuildState::building(); });
    EXPECT_EQ(model->build(), BuildState::outdated());
    EXPECT_EQ(readFile(places().supportDir + "/build.stamp"), model->version() + " " + original);
}

TEST_F(ModelBuild, StoppingEndsTheWholeBuildWithoutAStamp) {
    installDemoGame();
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::ok);
    // A compiler that leaves a helper of its own running and notes the end of both.
    const std::string marks = home() + "/marks";
    const ScopedVariable marksFile("TEST_MARKS", marks);
    ::setenv("CC", fixture("compilers/stoppable-cc").c_str(), 1);
    model->startBuild();
    ::unsetenv("CC");
    serveUntil([&] { return fs::exists(marks + ".started"); });

    model->stopBuild();
    serveUntil([&] { return model->build() != BuildState::building(); });
    EXPECT_EQ(model->build(), BuildState::stopped(messages::buildStopped()));
    EXPECT_FALSE(fs::exists(places().supportDir + "/build.stamp"));
    // The helper may still be on its way out; the compiler's own mark is there.
    serveUntil([&] { return readFile(marks).size() == std::string("compiler\nhelper\n").size(); });
    std::string seen = readFile(marks);
    std::sort(seen.begin(), seen.end());
    std::string expected = "compiler\nhelper\n";
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);

    model->stopBuild(); // nothing runs any more: nothing happens
    EXPECT_EQ(model->build(), BuildState::stopped(messages::buildStopped()));
}

// A full disk under the logs costs only the build log: each build on it still counts, and the log
// it could not write is said once, not again at each build or game start while the disk stays
// full, and no more once a build's log is written whole.
TEST_F(ModelBuild, ABuildLogTheDiskHasNoRoomForIsSaidOnce) {
    installDemoGame();
    makeFolders(places().logDir);
    if (const std::string reason = mountPrivateTmpfs(places().logDir, "64k"); !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    const std::string filler = places().logDir + "/filler";
    fillDisk(filler);
    const StandardErrorCapture errors(home() + "/errors");
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::ok);
    const auto build = [&] {
        model->startBuild();
        serveUntil([&] { return model->build() != BuildState::building(); });
        EXPECT_EQ(model->build(), BuildState::built());
    };
    const std::string problem =
        "Could not write the build log: " + systemError(ENOSPC, buildLogFile());
    const auto logProblem = [&] { return english(model->logProblem().value_or(Message())); };

    build();
    EXPECT_EQ(logProblem(), problem);
    EXPECT_EQ(errors.text(), problem + "\n");
    EXPECT_EQ(readFile(buildLogFile()), "");
    EXPECT_TRUE(model->buildLog().starts_with("STEP Checking the game\n"));

    build();
    model->play();
    serveUntil([&] { return !model->running(); });
    build();
    EXPECT_EQ(logProblem(), problem);
    EXPECT_EQ(errors.text(), problem + "\n");

    fs::remove(filler);
    build();
    EXPECT_EQ(model->logProblem(), std::nullopt);
    EXPECT_EQ(readFile(buildLogFile()), model->buildLog());
    EXPECT_EQ(errors.text(), problem + "\n");
    ::umount2(places().logDir.c_str(), MNT_DETACH); // for the home folder to go whole
}
