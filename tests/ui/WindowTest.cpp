/*
 * Checks LauncherWindow's layout, texts, enabled states and accessible names against states of the
 * shared model. Most tests call open() and push a state through ModelTestAccess, then call
 * settle() so the window refreshes before its widgets are read. Tests that click buttons which
 * start background work use serveUntil to wait for the model. FileViewerStub stands between the
 * model and the desktop, recording which paths it was asked to show.
 */
#include "PseudoLanguage.h"
#include "WindowFixture.h"

#include "Fixtures.h"
#include "Sandbox.h"

#include "core/DesktopServices.h"
#include "launch/PlayMessages.h"
#include "pipeline/BuildMessages.h"
#include "pipeline/CompilerInstall.h"

#include "ui/widgets/ClampedText.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/widgets/Style.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildLogView.h"
#include "ui/window/BuildSection.h"
#include "ui/window/GameSection.h"
#include "ui/window/Header.h"
#include "ui/window/SettingsSection.h"
#include "ui/window/ToolsWarning.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The y offset in window coordinates, so that widgets with different parents can be compared by
// vertical order.
int topOf(const QWidget* widget) {
    return widget->mapTo(widget->window(), QPoint(0, 0)).y();
}

// Records each path it is asked to show; folder choosing always declines.
class FileViewerStub : public DesktopServices {
  public:
    std::vector<std::string> shown;
    std::optional<std::string> chooseFolder(const Message&, const std::string&) override {
        return std::nullopt;
    }
    void showInFileViewer(const std::string& path) override { shown.push_back(path); }
};

} // namespace

class WindowTest : public WindowFixture {};

TEST_F(WindowTest, ShowsTheTitleHeaderAndAFixedWidthColumn) {
    LauncherWindow* window = open();
    EXPECT_EQ(window->windowTitle().toStdString(), "Tarnveil Zozezo");
    EXPECT_EQ(window->width(), 580);
    // The window takes its size from its content and cannot be resized by hand.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());

    const Header* header = window->header();
    EXPECT_EQ(header->titleView()->text().toStdString(), "Tarnveil Remastered");
    EXPECT_TRUE(header->titleView()->font().bold());
    EXPECT_GT(header->titleView()->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_EQ(header->versionView()->text().toStdString(),
              "Native recompilation \u00B7 " + model().version());
    EXPECT_EQ(header->versionView()->textFormat(), Qt::PlainText) << "the version is no markup";
    // The version line is drawn in the palette's placeholder colour.
    EXPECT_EQ(header->versionView()->palette().color(QPalette::WindowText),
              window->palette().color(QPalette::PlaceholderText));
    // The header's left edge is the column's padding.
    EXPECT_EQ(header->mapTo(window, QPoint(0, 0)), QPoint(20, 20));
}

TEST_F(WindowTest, ToolsWarningStandsBetweenHeaderAndGameUntilCheckAgainFindsTheTools) {
    setCompilerOnPath(false);
    LauncherWindow* window = open();
    ToolsWarning* warning = window->toolsWarning();
    // Asserted, because the position checks that follow mean nothing for a hidden row.
    ASSERT_TRUE(shown(warning));
    EXPECT_LT(topOf(window->header()), topOf(warning));
    EXPECT_LT(topOf(warning), topOf(window->gameBox()));
    EXPECT_TRUE(warning->title().isEmpty());
    const auto labels = warning->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text().toStdString() == "Building needs a C compiler.";
    }));
    EXPECT_EQ(warning->installButton()->text().toStdString(), "Install\u2026");
    EXPECT_EQ(warning->checkAgainButton()->text().toStdString(), "Check Again");
    // Recorded to see later whether the warning's row keeps or gives back its space.
    const int withWarning = window->height();

    // Installing asks the installer (a stand-in that records its request) and leaves the row;
    // looking again while the tools are still missing changes nothing.
    installFixture("tools/pkcon", home() + "/tools/pkcon");
    warning->installButton()->click();
    // The installed tool writes its arguments to this file, and the test waits for that file to
    // appear.
    serveUntil([&] { return fileExists(home() + "/pkcon-arguments"); });
    EXPECT_EQ(readFile(home() + "/pkcon-arguments"), "install --noninteractive gcc\n");
    warning->checkAgainButton()->click();
    // The check runs in the background; the test waits for it to end, then settles so the window
    // shows the result.
    serveUntil([&] { return !model().toolsCheckRunning(); });
    settle();
    EXPECT_TRUE(shown(warning));
    EXPECT_FALSE(model().toolsInstalled());
    EXPECT_EQ(window->height(), withWarning);

    setCompilerOnPath(true);
    warning->checkAgainButton()->click();
    serveUntil([&] { return !model().toolsCheckRunning(); });
    settle();
    EXPECT_TRUE(model().toolsInstalled());
    EXPECT_FALSE(shown(warning));
    // Hiding the warning shrinks the window, because the window takes its size from its content.
    EXPECT_LT(window->height(), withWarning);
}

// Without PackageKit the install button cannot start an installer; the row then says what to
// run instead, selectable so that it can be copied into a terminal.
TEST_F(WindowTest, InstallWithoutAnInstallerSaysWhichCommandInstallsACompiler) {
    setCompilerOnPath(false);
    LauncherWindow* window = open();
    ToolsWarning* warning = window->toolsWarning();
    EXPECT_FALSE(shown(warning->installHint()));
    // No pkcon is installed and PATH is only the tools folder, so the install cannot start.
    warning->installButton()->click();
    settle();
    ASSERT_TRUE(shown(warning->installHint()));
    // The command depends on the system the test runs on and may be empty, so both wordings are
    // checked.
    const std::string command = compilerInstallCommand();
    if (command.empty()) {
        EXPECT_EQ(warning->installHint()->text().toStdString(),
                  "The installer could not be started. Install a C compiler, such as gcc or "
                  "clang, with your system\u2019s package manager.");
        EXPECT_FALSE(shown(warning->installCommand()));
    } else {
        EXPECT_EQ(warning->installHint()->text().toStdString(),
                  "The installer could not be started. To install a C compiler, run this in a "
                  "terminal:");
        EXPECT_TRUE(shown(warning->installCommand()));
        EXPECT_EQ(warning->installCommand()->text().toStdString(), command);
        EXPECT_TRUE(warning->installCommand()->textInteractionFlags() &
                    Qt::TextSelectableByKeyboard);
    }
    // At most the column plus its padding on both sides, 580 + 2 * 20 = 620, so the hint wraps
    // instead of widening the window.
    EXPECT_LE(window->width(), 580 + 2 * 20);
}

TEST_F(WindowTest, GameLogIsEnabledOnceTheLogFileExistsAndShowsIt) {
    LauncherWindow* window = open();
    FileViewerStub viewer;
    // The stub receives the click instead of a real file viewer. It is removed at the end, before
    // the stub goes out of scope.
    model().setDesktopServices(&viewer);
    QPushButton* gameLog = window->bottomRow()->gameLogButton();
    EXPECT_EQ(gameLog->text().toStdString(), "Game Log");
    EXPECT_FALSE(gameLog->isEnabled());

    writeFile(model().gameLog(), "game output\n");
    model().setToolsInstalled(!model().toolsInstalled()); // any change recomputes the window
    settle();
    EXPECT_TRUE(gameLog->isEnabled());
    gameLog->click();
    // Exactly one request, carrying the log's path.
    EXPECT_EQ(viewer.shown, (std::vector<std::string>{model().gameLog()}));
    model().setDesktopServices(nullptr);
}

TEST_F(WindowTest, LastExitShowsInRedBetweenGameLogAndPlay) {
    LauncherWindow* window = open();
    BottomRow* row = window->bottomRow();
    EXPECT_FALSE(shown(row->lastExitView()));

    // Quit status 11 must appear in the text as "status 11".
    ModelTestAccess::setRunning(model(), false, messages::gameQuit(11));
    settle();
    ClampedText* lastExit = row->lastExitView();
    ASSERT_TRUE(shown(lastExit));
    EXPECT_EQ(lastExit->text().toStdString(),
              "The game quit unexpectedly (status 11). The log has details.");
    EXPECT_EQ(lastExit->palette().color(QPalette::WindowText), style::colour(style::Tint::red));
    EXPECT_EQ(lastExit->font(), style::calloutFont());
    // The two position checks together place the text between Game Log on the left and Play on the
    // right.
    EXPECT_LT(lastExit->x(), row->playButton()->x());
    EXPECT_GT(lastExit->x(), row->gameLogButton()->x());

    // No exit message clears the text and hides the view.
    ModelTestAccess::setRunning(model(), false, std::nullopt);
    settle();
    EXPECT_FALSE(shown(lastExit));
}

TEST_F(WindowTest, PlayIsEnabledOnlyWhenBuiltAndNotRunning) {
    LauncherWindow* window = open();
    QPushButton* play = window->bottomRow()->playButton();
    // As the default button, Play is what Return presses; the next test relies on this.
    EXPECT_TRUE(play->isDefault());
    struct Case {
        BuildState build;
        bool running;
        const char* title;
        bool enabled;
    };
    // Only built and not running enables Play. Whenever the game runs, the title is "Running…",
    // whatever the build state.
    const Case cases[] = {
        {BuildState::built(), false, "Play", true},
        {BuildState::built(), true, "Running\u2026", false},
        {BuildState::notBuilt(), false, "Play", false},
        {BuildState::outdated(), false, "Play", false},
        {BuildState::building(), false, "Play", false},
        {BuildState::failed(Message::verbatim("no")), false, "Play", false},
        {BuildState::notBuilt(), true, "Running\u2026", false},
        {BuildState::failed(Message::verbatim("no")), true, "Running\u2026", false},
    };
    for (const Case& c : cases) {
        ModelTestAccess::setBuild(model(), c.build);
        ModelTestAccess::setRunning(model(), c.running, std::nullopt);
        settle();
        // Names the case in any failure message from the checks below.
        SCOPED_TRACE(buildStateText(c.build) + (c.running ? ", running" : ""));
        EXPECT_EQ(play->text().toStdString(), c.title);
        EXPECT_EQ(play->accessibleName().toStdString(), c.title);
        EXPECT_EQ(play->isEnabled(), c.enabled);
    }
}

TEST_F(WindowTest, ReturnPressesPlayOnlyWhileItIsEnabled) {
    LauncherWindow* window = open();
    QPushButton* play = window->bottomRow()->playButton();
    int presses = 0;
    QObject::connect(play, &QPushButton::clicked, [&presses] { ++presses; });
    window->activateWindow();
    // The window must be active for a Return key press to reach its default button.
    QApplication::setActiveWindow(window);

    ModelTestAccess::setBuild(model(), BuildState::notBuilt());
    settle();
    // Return does nothing while Play is disabled.
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(presses, 0);

    ModelTestAccess::setBuild(model(), BuildState::built());
    settle();
    // Also from a text field, as in a dialog.
    QTest::keyClick(window->settingsSection()->extraEnvironmentField(), Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowTest, WindowsShareTheModelButKeepTheirOwnBuildLogState) {
    LauncherWindow* first = open();
    // The desktop's "new window" command.
    QApplication::setActiveWindow(first);
    // Ctrl+N opens a second window on the same model.
    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier);
    settle();
    const auto windows = QApplication::topLevelWidgets();
    LauncherWindow* second = nullptr;
    // The second window is the top-level LauncherWindow that is not the first.
    for (QWidget* widget : windows) {
        if (auto* window = dynamic_cast<LauncherWindow*>(widget);
            window != nullptr && window != first) {
            second = window;
        }
    }
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisible());
    // Only the first window opens its log, to show that this state belongs to the window.
    first->buildSection()->logDisclosure()->click();
    ModelTestAccess::setBuild(model(), BuildState::built());
    settle();
    EXPECT_TRUE(first->showLog());
    EXPECT_FALSE(second->showLog());
    EXPECT_TRUE(shown(first->buildSection()->logView()));
    // Checked against the second window itself, because shown() compares against window_, which
    // open() set to the first.
    EXPECT_FALSE(second->buildSection()->logView()->isVisibleTo(second));
    for (LauncherWindow* window : {first, second}) {
        // The build state comes from the shared model, so both windows show it the same way.
        EXPECT_EQ(window->bottomRow()->playButton()->isEnabled(), true);
        EXPECT_EQ(window->buildSection()->buildButton()->text().toStdString(), "Rebuild");
    }
    second->close();
    settle();
    // After the second window closes, the first still follows changes to the model.
    ModelTestAccess::setBuild(model(), BuildState::notBuilt());
    settle();
    EXPECT_FALSE(first->bottomRow()->playButton()->isEnabled());
}

TEST_F(WindowTest, EveryControlIsNamedByItsVisibleText) {
    setCompilerOnPath(false);
    LauncherWindow* window = open();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        EXPECT_FALSE(button->text().isEmpty());
        EXPECT_EQ(button->accessibleName(), button->text());
    }
    const auto menus = window->findChildren<QComboBox*>();
    // Exact counts catch a control added without being covered here.
    ASSERT_EQ(menus.size(), 3);
    for (const QComboBox* menu : menus) {
        EXPECT_FALSE(menu->accessibleName().isEmpty());
    }
    const auto fields = window->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields.front()->accessibleName().toStdString(), "Extra environment");
}

TEST_F(WindowTest, FixedAndComposedTextsAreLookedUpAndTheBuildsAndTheSystemsAreNot) {
    const PseudoLanguage language;
    // What a fixed text is expected to read as when it is looked up while the PseudoLanguage
    // exists.
    const auto marked = [](const std::string& text) {
        return PseudoLanguage::worded(QString::fromStdString(text)).toStdString();
    };
    setCompilerOnPath(false);
    LauncherWindow* window = open();
    // Every composed or path-bearing text is put on screen at once, so each can be checked below.
    ModelTestAccess::setGame(model(), "/games/Tarnveil Remastered.app/Contents", GameState::ok);
    ModelTestAccess::setBuild(model(), BuildState::building());
    ModelTestAccess::setStep(model(), "Compiling", std::nullopt);
    ModelTestAccess::setRunning(model(), false, messages::gameQuit(1));
    ModelTestAccess::setBuildRefusal(model(), messages::buildRunning("/home/me/TarnveilRecomp"));
    // Opened so that the empty log view shows its "(empty)" text.
    window->buildSection()->logDisclosure()->click();
    settle();

    EXPECT_EQ(window->windowTitle().toStdString(), marked("Tarnveil Zozezo"));
    EXPECT_EQ(window->header()->titleView()->text().toStdString(), marked("Tarnveil Remastered"));
    EXPECT_EQ(window->header()->versionView()->text().toStdString(),
              marked("Native recompilation \u00B7 ") + model().version());
    EXPECT_EQ(window->toolsWarning()->installButton()->text().toStdString(),
              marked("Install\u2026"));
    EXPECT_EQ(window->gameBox()->title().toStdString(), marked("Game"));
    EXPECT_EQ(window->gameSection()->status()->titleView()->text().toStdString(),
              marked("Supported version"));
    EXPECT_EQ(window->gameSection()->chooseButton()->text().toStdString(), marked("Choose\u2026"));
    EXPECT_EQ(window->buildSection()->logDisclosure()->text().toStdString(), marked("Build log"));
    EXPECT_EQ(window->buildSection()->logView()->toPlainText().toStdString(), marked("(empty)"));
    EXPECT_EQ(window->bottomRow()->playButton()->text().toStdString(), marked("Play"));
    const SettingsSection* settings = window->settingsSection();
    EXPECT_EQ(settings->rendererMenu()->currentText().toStdString(), marked("Metal (recommended)"));
    EXPECT_EQ(settings->displayMenu()->itemText(0).toStdString(), marked("Main display"));
    EXPECT_EQ(settings->extraEnvironmentField()->placeholderText().toStdString(),
              marked("NAME=value \u2026"));

    // What the launcher composes is looked up as its template, with its arguments as they are.
    EXPECT_EQ(window->bottomRow()->lastExitView()->text(),
              PseudoLanguage::worded(
                  QStringLiteral("The game quit unexpectedly (status %1). The log has details."))
                  .arg(1));
    EXPECT_EQ(window->buildSection()->refusalView()->text(),
              PseudoLanguage::worded(
                  QStringLiteral("Another build is running in %1; try again once it has ended"))
                  .arg(QStringLiteral("/home/me/TarnveilRecomp")));

    // Shown as they are: the step, the game's path and the screens' names.
    EXPECT_EQ(window->buildSection()->status()->titleView()->text().toStdString(),
              "Compiling\u2026");
    EXPECT_EQ(window->gameSection()->pathLine()->text().toStdString(),
              "/games/Tarnveil Remastered.app");
    // Item 0 is the looked-up "Main display"; item 1 is the first screen's own name, shown as it
    // is.
    EXPECT_EQ(settings->displayMenu()->itemText(1), QGuiApplication::screens().front()->name());
}

// A second start asks the first to show itself: a minimised window comes back.
TEST_F(WindowTest, ASecondStartRestoresAMinimisedWindow) {
    LauncherWindow* window = open();
    // Minimised first, and confirmed below, so that showWindows() has something to undo.
    window->setWindowState(Qt::WindowMinimized);
    settle();
    ASSERT_TRUE(window->windowState() & Qt::WindowMinimized);
    application().showWindows();
    settle();
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window->isVisible());
}
