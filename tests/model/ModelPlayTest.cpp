/*
 * Tests how the model starts the built game. Each test installs the demo game and a built game
 * whose executable runs the given shell script, and gets a model whose game check has finished. It
 * then calls play and follows running(), lastExit() and the game log while serving main-thread
 * events. The scripts write files under the test's home, so the test can count launches and can
 * keep a game running until it creates the go file. The last test reads the environment the model
 * gives the game, before and after changing settings.
 */
#include "BuiltGame.h"
#include "ModelFixture.h"
#include "Sandbox.h"

#include "core/Model.h"
#include "core/SettingKeys.h"
#include "launch/PlayMessages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The demo game in the default Steam library, a build of `script` in place and the model checking
// them; the model waits until the game check has finished.
class ModelPlay : public ModelFixture {
  protected:
    // Installs the demo game in the default Steam folder, then a built game from the shipped tree
    // whose executable runs `script`; the deleted-executable test removes the path this returns.
    std::string installGame(const std::string& script) const {
        installDemoGame(steamFolder());
        return installBuiltGame(places().supportDir, places().shippedTree, script);
    }

    // The game's output is written here, in the model's log folder.
    std::string gameLog() const { return places().logDir + "/game.log"; }
    // Creating this file ends the waiting loop in the first test's script.
    std::string go() const { return home() + "/go"; }
};

} // namespace

TEST_F(ModelPlay, PlayWhileTheGameRunsStartsNothing) {
    // Each start appends a line to $HOME/starts; the loop waits up to 1200 × 0.05 s = 60 s for the
    // go file.
    installGame(
        "echo started >> \"$HOME/starts\"\n"
        "echo running\n"
        "i=0\n"
        "while [ ! -e \"$HOME/go\" ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i + 1)); done\n");
    const auto model = checkedModel();
    ASSERT_EQ(model->build(), BuildState::built());
    model->play();
    EXPECT_TRUE(model->running());
    EXPECT_EQ(model->lastExit(), std::nullopt);
    // The second play then happens while the game is surely running and its log has content that a
    // relaunch would erase.
    serveUntil([this] { return readFile(gameLog()) == "running\n"; });

    int announcements = 0;
    // A play that starts nothing changes no state, so no observer may be called.
    model->observe([&] { ++announcements; });
    model->play();
    EXPECT_EQ(announcements, 0);
    EXPECT_TRUE(model->running());
    // A second launch would have emptied the log before starting.
    EXPECT_EQ(readFile(gameLog()), "running\n");

    // The script's loop ends and it exits 0, so the exit is clean and lastExit stays absent.
    writeFile(go(), "");
    serveUntil([&] { return !model->running(); });
    EXPECT_EQ(model->lastExit(), std::nullopt);
    // A single line proves the game was started only once across both plays.
    EXPECT_EQ(readFile(home() + "/starts"), "started\n");
}

TEST_F(ModelPlay, ABuiltGameDeletedAfterTheBuildFailsToStartWithTheSystemText) {
    const std::string executable = installGame("exit 0\n");
    const auto model = checkedModel();
    ASSERT_EQ(model->build(), BuildState::built());
    // The build state was already computed, so play tries the missing file and reports the
    // system's text for ENOENT as is.
    fs::remove(executable);
    model->play();
    EXPECT_FALSE(model->running());
    EXPECT_EQ(model->lastExit(), Message::verbatim(std::strerror(ENOENT)));

    // A later clean run clears the message at its start and leaves it absent at its end.
    installGame("exit 0\n");
    model->play();
    EXPECT_TRUE(model->running());
    EXPECT_EQ(model->lastExit(), std::nullopt);
    serveUntil([&] { return !model->running(); });
    EXPECT_EQ(model->lastExit(), std::nullopt);
}

TEST_F(ModelPlay, AnUncleanExitStaysUntilTheNextLaunch) {
    installGame("exit 4\n");
    const auto model = checkedModel();
    model->play();
    serveUntil([&] { return !model->running(); });
    // A nonzero code, 4 here, becomes the game-quit message and stays after the process has ended.
    EXPECT_EQ(model->lastExit(), messages::gameQuit(4));
    model->play();
    // The next launch clears the message at its start, before the game has run.
    EXPECT_EQ(model->lastExit(), std::nullopt);
    serveUntil([&] { return !model->running(); });
}

TEST_F(ModelPlay, PlayUnlessBuiltChangesNothing) {
    // Two cases where the build is not ready: no support folder at all, and a stamp whose version
    // and digest match nothing.
    const struct {
        const char* what;
        std::function<void()> prepare;
        BuildState build;
    } cases[] = {
        {"nothing built",
         [this] {
             installGame("exit 0\n");
             fs::remove_all(places().supportDir);
         },
         BuildState::notBuilt()},
        {"outdated",
         [this] {
             installGame("exit 0\n");
             writeFile(places().supportDir + "/build.stamp", "0.0.1 abc");
         },
         BuildState::outdated()},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh home, so files from the first case cannot affect the second.
        startInANewHome();
        c.prepare();
        const auto model = checkedModel();
        ASSERT_EQ(model->build(), c.build) << c.what;
        int announcements = 0;
        model->observe([&] { ++announcements; });
        model->play();
        EXPECT_EQ(announcements, 0) << c.what;
        EXPECT_FALSE(model->running()) << c.what;
        EXPECT_EQ(model->lastExit(), std::nullopt) << c.what;
        // Not even the log folder was made, so play did not begin to prepare a launch.
        EXPECT_FALSE(fileExists(places().logDir)) << c.what;
    }
}

TEST_F(ModelPlay, EnvironmentReadsTheSettingsAtEveryCall) {
    ::setenv("TARNVEIL_TEST_MARK", "inherited", 1);
    installGame("exit 0\n");
    const auto model = checkedModel();
    ASSERT_NE(model->gamePath(), "");
    const std::string binary = model->gamePath() + "/MacOS/TarnveilRemastered";
    auto environment = model->environment();
    EXPECT_EQ(environment.at("TARNVEIL_TEST_MARK"), "inherited");
    EXPECT_EQ(environment.at("HOME"), home());
    EXPECT_EQ(environment.at("TVX_GAME_BINARY"), binary);
    // With default settings RT_METAL is 1 and RT_NOVSYNC is absent.
    EXPECT_EQ(environment.at("RT_METAL"), "1");
    EXPECT_EQ(environment.count("RT_NOVSYNC"), 0u);

    model->changeSetting(settingKeys::renderer, Renderer::gl);
    model->changeSetting(settingKeys::noVsync, true);
    // extraEnv holds NAME=value lines: its entry for the inherited variable wins, and RT_FPS is
    // added.
    model->changeSetting(settingKeys::extraEnv, "TARNVEIL_TEST_MARK=extra\nRT_FPS=60");
    // The same model, asked again, reflects the new settings, so nothing is cached between calls.
    environment = model->environment();
    EXPECT_EQ(environment.count("RT_METAL"), 0u);
    EXPECT_EQ(environment.at("RT_NOVSYNC"), "1");
    EXPECT_EQ(environment.at("TARNVEIL_TEST_MARK"), "extra");
    EXPECT_EQ(environment.at("RT_FPS"), "60");
    ::unsetenv("TARNVEIL_TEST_MARK");
}
