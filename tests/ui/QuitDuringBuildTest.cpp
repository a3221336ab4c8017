#include "WindowFixture.h"

#include "Fixtures.h"
#include "GatedCompiler.h"
#include "Sandbox.h"
#include "ScopedVariable.h"

#include "pipeline/BuildMessages.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildSection.h"

#include <QLabel>
#include <QPushButton>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

class QuitDuringBuildTest : public WindowFixture {
  protected:
    std::string marks() const { return home() + "/marks"; }

    // Whether the stopped compiler and the helper it left running have both ended.
    bool compilerAndHelperEnded() const {
        const std::string ended = readFile(marks());
        return ended == "compiler\nhelper\n" || ended == "helper\ncompiler\n";
    }

    // Starts a build from the window whose compiler waits until it is stopped, noting its end.
    void startSlowBuild(LauncherWindow* window) {
        const ScopedVariable marksFile("TEST_MARKS", marks());
        startBuildWithCompiler(window, fixture("compilers/stoppable-cc"));
        serveUntil([&] { return fs::exists(marks() + ".started"); });
    }

    // Starts a build from the window whose compiler is `compiler`.
    static void startBuildWithCompiler(LauncherWindow* window, const std::string& compiler) {
        ::setenv("PATH", "/usr/bin:/bin", 1);
        ::setenv("CC", compiler.c_str(), 1);
        window->buildSection()->buildButton()->click();
        ::unsetenv("CC");
    }
};

} // namespace

TEST_F(QuitDuringBuildTest, ClosingTheLastWindowDuringABuildAsksFirst) {
    installDemoGame();
    LauncherWindow* window = open();
    settle();
    ASSERT_EQ(model().gameState(), GameState::ok);
    startSlowBuild(window);
    int asked = 0;
    bool quitAndStop = false;
    application().setStopQuestion([&](QWidget* over) {
        EXPECT_EQ(over, window);
        ++asked;
        return quitAndStop;
    });

    // Keep the window: nothing changes.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(model().build().is(BuildState::Kind::building));

    // Closing one of two windows closes it without a question.
    LauncherWindow* second = application().openWindow();
    EXPECT_TRUE(second->close());
    EXPECT_EQ(asked, 1);

    // Quit and stop: the window goes, the build ends without a stamp.
    quitAndStop = true;
    window->close();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(window->isVisible());
    serveUntil([&] { return !model().build().is(BuildState::Kind::building); });
    EXPECT_EQ(model().build(), BuildState::stopped(messages::buildStopped()));
    EXPECT_FALSE(fs::exists(places().supportDir + "/build.stamp"));
    serveUntil([&] { return compilerAndHelperEnded(); });
}

TEST_F(QuitDuringBuildTest, WithoutABuildTheWindowClosesWithoutAQuestionAlsoWhileTheGameRuns) {
    LauncherWindow* window = open();
    ModelTestAccess::setRunning(model(), true, std::nullopt);
    int asked = 0;
    application().setStopQuestion([&](QWidget*) {
        ++asked;
        return false;
    });
    EXPECT_TRUE(window->close());
    EXPECT_EQ(asked, 0);
}

// The build may end while the question is open; the answer is carried out at once all the same,
// and no launcher is left without a window and without a build.
class AnswerAfterTheBuildEnded : public QuitDuringBuildTest,
                                 public ::testing::WithParamInterface<bool> {};

TEST_P(AnswerAfterTheBuildEnded, IsCarriedOutAtOnce) {
    const bool quitAndStop = GetParam();
    installDemoGame();
    LauncherWindow* window = open();
    settle();
    // The compiler waits for the test's word, then fails.
    const GatedCompiler compiler(home() + "/compiler", {"any"}, "false");
    startBuildWithCompiler(window, GatedCompiler::path());
    serveUntil([&] { return compiler.reached("any"); });

    application().setStopQuestion([&](QWidget*) {
        compiler.open("any");
        serveUntil([&] { return !model().build().is(BuildState::Kind::building); });
        return quitAndStop;
    });
    EXPECT_EQ(window->close(), quitAndStop);
    EXPECT_EQ(window->isVisible(), !quitAndStop);
    if (!quitAndStop) {
        // A working window: no build runs, so the next close needs no question.
        application().setStopQuestion([](QWidget*) {
            ADD_FAILURE() << "asked without a build";
            return false;
        });
        settle();
        EXPECT_TRUE(window->buildSection()->buildButton()->isEnabled());
        EXPECT_TRUE(window->close());
    }
}

INSTANTIATE_TEST_SUITE_P(QuitDuringBuildTest, AnswerAfterTheBuildEnded, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Quit" : "Keep"; });

// "Stop" beside the progress bar ends the build the way quitting does, and the time the build has
// taken shows beside it while it runs. The build then shows as stopped, not as a failure.
TEST_F(QuitDuringBuildTest, StopEndsTheBuildWithoutAStampAndShowsItStopped) {
    installDemoGame();
    LauncherWindow* window = open();
    settle();
    BuildSection* build = window->buildSection();
    EXPECT_FALSE(build->stopButton()->isVisible());
    EXPECT_FALSE(build->elapsedTime()->isVisible());
    startSlowBuild(window);
    settle();
    EXPECT_TRUE(build->stopButton()->isVisible());
    EXPECT_TRUE(build->stopButton()->isEnabled());
    EXPECT_EQ(build->stopButton()->text().toStdString(), "Stop");
    EXPECT_TRUE(build->elapsedTime()->isVisible());
    EXPECT_TRUE(build->elapsedTime()->text().startsWith(QStringLiteral("0:0")))
        << build->elapsedTime()->text().toStdString();

    build->stopButton()->click();
    settle();
    EXPECT_FALSE(build->stopButton()->isEnabled()) << "asked once";
    serveUntil([&] { return !model().build().is(BuildState::Kind::building); });
    EXPECT_EQ(model().build(), BuildState::stopped(messages::buildStopped()));
    EXPECT_FALSE(fs::exists(places().supportDir + "/build.stamp"));
    serveUntil([&] { return compilerAndHelperEnded(); });
    settle();
    EXPECT_FALSE(build->stopButton()->isVisible());
    EXPECT_FALSE(build->elapsedTime()->isVisible());
    EXPECT_TRUE(window->isVisible());

    const StatusLabel* status = build->status();
    EXPECT_EQ(status->look().title.toStdString(), "Stopped");
    EXPECT_EQ(status->look().detail.toStdString(), "The build was stopped");
    EXPECT_NE(status->look().tint, style::Tint::red);
    EXPECT_NE(status->look().symbol, Symbol::crossOctagon);
    EXPECT_TRUE(shown(status->detailView()));
    EXPECT_EQ(status->accessibleName().toStdString(), "Stopped");
    EXPECT_EQ(status->accessibleDescription().toStdString(), "The build was stopped");
    EXPECT_FALSE(window->bottomRow()->playButton()->isEnabled()) << "as after a failure";
}
