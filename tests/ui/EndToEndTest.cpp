// The window driving the real operations: a build of the shipped demo game with the system's C
// compiler, then the built game, and a build that fails.

#include "WindowFixture.h"

#include "Sandbox.h"

#include "platform/Os.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/widgets/Style.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildLogView.h"
#include "ui/window/BuildSection.h"

#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <cstdlib>

class EndToEndTest : public WindowFixture {
  protected:
    void SetUp() override {
        // PATH is narrowed to the system folders, so the compiler found is the system's. The
        // failing-build test can then take it away by setting PATH again.
        WindowFixture::SetUp();
        ::setenv("PATH", "/usr/bin:/bin", 1);
        installDemoGame();
    }

    // Opens the window and lets the game check finish; each test here needs the demo game found in
    // the ok state.
    LauncherWindow* openWithTheGameChecked() {
        LauncherWindow* window = open();
        settle();
        EXPECT_EQ(model().gameState(), GameState::ok);
        return window;
    }
};

TEST_F(EndToEndTest, BuildsThenPlaysTheDemoGame) {
    // Without a compiler the build could not succeed, so the test is skipped rather than failed.
    if (!os::compilerInstalled()) {
        GTEST_SKIP() << "no C compiler on /usr/bin:/bin";
    }
    LauncherWindow* window = openWithTheGameChecked();
    BuildSection* build = window->buildSection();
    BottomRow* bottom = window->bottomRow();
    // The log is opened before the idle height is read. Later heights are compared with the log
    // shown, and the log's text is checked at the end.
    build->logDisclosure()->click();
    settle();
    const int idle = window->height();
    ASSERT_TRUE(build->buildButton()->isEnabled());
    EXPECT_FALSE(bottom->playButton()->isEnabled());

    build->buildButton()->click();
    settle();
    EXPECT_TRUE(model().build().is(BuildState::Kind::building));
    EXPECT_FALSE(build->buildButton()->isEnabled());
    EXPECT_TRUE(shown(build->progressBar()));
    // While building, the window grows to show the progress bar, and it returns to the idle height
    // once the build ends.
    EXPECT_GT(window->height(), idle);
    // A running build's title ends in an ellipsis.
    EXPECT_TRUE(build->status()->titleView()->text().endsWith(QStringLiteral("\u2026")));

    // Turns the event loop until the build process has finished.
    serveUntil([&] { return !model().build().is(BuildState::Kind::building); });
    settle();
    ASSERT_EQ(model().build(), BuildState::built()) << english(model().build().message());
    EXPECT_EQ(build->status()->titleView()->text().toStdString(), "Ready");
    EXPECT_EQ(build->buildButton()->text().toStdString(), "Rebuild");
    EXPECT_FALSE(shown(build->progressBar()));
    EXPECT_EQ(window->height(), idle);
    // The view holds the model's whole build log, which includes the script's step line.
    EXPECT_EQ(build->logView()->toPlainText().toStdString(), model().buildLog());
    EXPECT_NE(model().buildLog().find("STEP Compiling the game\n"), std::string::npos);

    ASSERT_TRUE(bottom->playButton()->isEnabled());
    bottom->playButton()->click();
    // The demo game ends at once, so only the start itself is certain to be seen running; the
    // window's look while a game runs is covered by the window tests.
    EXPECT_TRUE(model().running());

    serveUntil([&] { return !model().running(); });
    settle();
    // No last exit is recorded after this run, and none is shown.
    EXPECT_EQ(model().lastExit(), std::nullopt);
    EXPECT_FALSE(shown(bottom->lastExitView()));
    EXPECT_EQ(bottom->playButton()->text().toStdString(), "Play");
    EXPECT_TRUE(bottom->playButton()->isEnabled());
    EXPECT_TRUE(bottom->gameLogButton()->isEnabled());
    EXPECT_NE(readFile(model().gameLog()).find("Tarnveil Remastered (demo build)"),
              std::string::npos);
}

TEST_F(EndToEndTest, AFailedBuildShowsTheScriptsMessageInRed) {
    if (!os::compilerInstalled()) {
        GTEST_SKIP() << "no C compiler on /usr/bin:/bin";
    }
    LauncherWindow* window = openWithTheGameChecked();
    // The compiler goes away after the launcher looked for it.
    const std::string noCompiler = home() + "/no-compiler";
    makeFolders(noCompiler);
    ::setenv("PATH", noCompiler.c_str(), 1);
    window->buildSection()->buildButton()->click();
    serveUntil([&] { return !model().build().is(BuildState::Kind::building); });
    settle();

    ASSERT_TRUE(model().build().is(BuildState::Kind::failed));
    const ClampedText* message = window->buildSection()->status()->titleView();
    // The title shows the model's failure message in English and in the red tint. The button still
    // says Build, since nothing was built.
    EXPECT_EQ(message->text().toStdString(), english(model().build().message()));
    EXPECT_TRUE(message->text().startsWith(QStringLiteral("No C compiler found")));
    EXPECT_EQ(message->palette().color(QPalette::WindowText), style::colour(style::Tint::red));
    EXPECT_EQ(window->buildSection()->buildButton()->text().toStdString(), "Build");
    EXPECT_TRUE(window->buildSection()->buildButton()->isEnabled());
    EXPECT_FALSE(window->bottomRow()->playButton()->isEnabled());
}
