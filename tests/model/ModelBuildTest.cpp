#include "ModelFixture.h"
#include "Sandbox.h"

#include "core/DesktopServices.h"
#include "core/Locations.h"
#include "core/Model.h"
#include "platform/MainThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds with the shipped tree laid out beside the test executable, whose script compiles the
// demo game with the system's C compiler.
class ModelBuild : public ModelFixture {
  protected:
    static void installDemoGame() { ::installDemoGame(steamFolder()); }

    static std::string buildLogFile() { return locations::logDir() + "/build.log"; }
};

// A folder chooser that picks one folder without asking.
class FolderPicker : public DesktopServices {
  public:
    explicit FolderPicker(std::string folder) : folder_(std::move(folder)) {}
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return folder_;
    }
    void showInFileViewer(const std::string&) override {}

  private:
    std::string folder_;
};

} // namespace

TEST_F(ModelBuild, StartsNothingWhileTheGameIsNotOk) {
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::missing);
    int announcements = 0;
    model->observe([&] { ++announcements; });
    model->startBuild();
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(model->build(), BuildState::notBuilt());
    EXPECT_EQ(model->step(), "");
    EXPECT_FALSE(fs::exists(locations::supportDir()));
    EXPECT_FALSE(fs::exists(locations::logDir()));
}

TEST_F(ModelBuild, StartsNothingWhileTheGameIsBeingChecked) {
    installDemoGame();
    // The digest arrives in a job on the main thread, which has not run yet.
    const auto model = std::make_unique<Model>();
    ASSERT_EQ(model->gameState(), GameState::checking);
    int announcements = 0;
    model->observe([&] { ++announcements; });
    model->startBuild();
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(model->build(), BuildState::notBuilt());
    EXPECT_FALSE(fs::exists(locations::supportDir()));
    EXPECT_FALSE(fs::exists(locations::logDir()));
    serveUntil([&] { return model->gameState() != GameState::checking; });
}

TEST_F(ModelBuild, FollowsStepsAndProgressAndKeepsTheLinesInTheLog) {
    installDemoGame();
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::ok);

    // Like the window: read the model once the job that announced a change has ended.
    std::vector<std::optional<double>> progressSeen;
    model->observe([&] { postToMain([&] { progressSeen.push_back(model->progress()); }); });
    model->startBuild();
    EXPECT_EQ(model->build(), BuildState::building());
    EXPECT_EQ(model->step(), "Preparing");
    EXPECT_EQ(model->progress(), std::nullopt);
    EXPECT_EQ(model->buildLog(), "");

    serveUntil([&] { return model->build() != BuildState::building(); });
    EXPECT_EQ(model->build(), BuildState::built());
    EXPECT_EQ(model->step(), "Finishing the app bundle");
    EXPECT_EQ(model->progress(), std::nullopt);
    EXPECT_EQ(model->buildLog(), readFile(buildLogFile()));
    EXPECT_NE(model->buildLog().find("\nPROGRESS 2 3\n"), std::string::npos);
    // Each compiled file reports its progress before the next one starts compiling.
    const auto seen = [&](double fraction) {
        return std::find(progressSeen.begin(), progressSeen.end(), fraction) != progressSeen.end();
    };
    EXPECT_TRUE(seen(1.0 / 3) && seen(2.0 / 3));
}

TEST_F(ModelBuild, AFailedBuildKeepsTheScriptsMessageAndItsLastStep) {
    installDemoGame();
    const auto model = checkedModel();
    ::setenv("CC", "/nonexistent/cc", 1);
    model->startBuild();
    ::unsetenv("CC");
    serveUntil([&] { return model->build() != BuildState::building(); });
    const std::string message = "No C compiler found (looked for \"/nonexistent/cc\"). Install a "
                                "C compiler such as gcc or clang, or set CC, and build again.";
    EXPECT_EQ(model->build(), BuildState::failed(message));
    EXPECT_EQ(model->step(), "Looking for a C compiler");
    EXPECT_EQ(model->progress(), std::nullopt);
    EXPECT_TRUE(model->buildLog().ends_with("\nERROR " + message + "\n"));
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

    serveUntil([&] { return model->build() != BuildState::building(); });
    EXPECT_EQ(model->build(), BuildState::built());
}

TEST_F(ModelBuild, StoppingEndsTheWholeBuildWithoutAStamp) {
    installDemoGame();
    const auto model = checkedModel();
    ASSERT_EQ(model->gameState(), GameState::ok);
    // A compiler that leaves a helper of its own running and notes the end of both.
    const std::string marks = home() + "/marks";
    const std::string compiler = home() + "/slow-cc";
    writeFile(compiler, "#!/bin/sh\n"
                        "(trap 'echo helper >> \"" +
                            marks +
                            "\"; exit 1' TERM\n"
                            " while :; do sleep 1; done) &\n"
                            "trap 'echo compiler >> \"" +
                            marks +
                            "\"; exit 1' TERM\n"
                            "echo started > \"" +
                            marks +
                            ".started\"\n"
                            "while :; do sleep 1; done\n");
    fs::permissions(compiler, fs::perms::owner_all);
    ::setenv("CC", compiler.c_str(), 1);
    model->startBuild();
    ::unsetenv("CC");
    serveUntil([&] { return fs::exists(marks + ".started"); });

    model->stopBuild(SIGTERM);
    serveUntil([&] { return model->build() != BuildState::building(); });
    EXPECT_EQ(model->build(), BuildState::failed("The build was stopped"));
    EXPECT_FALSE(fs::exists(locations::supportDir() + "/build.stamp"));
    // The helper may still be on its way out; the compiler's own mark is there.
    serveUntil([&] { return readFile(marks).size() == std::string("compiler\nhelper\n").size(); });
    std::string seen = readFile(marks);
    std::sort(seen.begin(), seen.end());
    std::string expected = "compiler\nhelper\n";
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);

    model->stopBuild(SIGTERM); // nothing runs any more: nothing happens
    EXPECT_EQ(model->build(), BuildState::failed("The build was stopped"));
}
