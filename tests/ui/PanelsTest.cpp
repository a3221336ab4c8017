/*
 * Drives the launcher window's panels by setting the model through ModelTestAccess, letting the
 * window refresh with settle(), and reading what the widgets then show: the game and build rows,
 * the Build button's rule, the progress bar, the build log and its scrolling, the failure details,
 * the folder chooser and the log of an earlier build. expectLook compares a status label's title,
 * colour and symbol with a ShownLook. ChooserStub takes the place of the desktop services, so a
 * test scripts the folder choice and reads what it was asked. One test holds the build folder's
 * lock in a child process, another dates a log file on disk.
 */
#include "WindowFixture.h"

#include "Sandbox.h"

#include "core/DesktopServices.h"
#include "pipeline/BuildMessages.h"
#include "platform/ChildProcess.h"
#include "platform/FolderLock.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/Spinner.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/widgets/Style.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildLogView.h"
#include "ui/window/BuildSection.h"
#include "ui/window/GameSection.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct ShownLook {
    std::string title;
    std::optional<QColor> colour; // of title and symbol; none: the default text colour
    bool symbol;
};

// What a status label shows: its title, the colour of the title and whether a symbol stands
// before it (tinted in the same colour).
void expectLook(const QWidget* window, const StatusLabel* status, const ShownLook& expected) {
    EXPECT_EQ(status->titleView()->text().toStdString(), expected.title);
    const QColor text = status->titleView()->palette().color(QPalette::WindowText);
    // With no colour given, the title must keep the window's own text colour.
    EXPECT_EQ(text, expected.colour.value_or(window->palette().color(QPalette::WindowText)));
    EXPECT_EQ(status->symbolView()->isVisibleTo(window), expected.symbol);
    if (expected.symbol) {
        // The symbol's ink is compared by rgb only, so its alpha does not count.
        EXPECT_EQ(inkOf(status->symbolView()->pixmap()).rgb(), expected.colour->rgb());
    }
}

// Counts the calls, keeps the message in English and the start folder, and answers with chosen,
// where none reads as a cancelled choice.
class ChooserStub : public DesktopServices {
  public:
    std::optional<std::string> chosen;
    std::string message, startFolder;
    int calls = 0;
    std::optional<std::string> chooseFolder(const Message& m, const std::string& s) override {
        ++calls;
        message = english(m);
        startFolder = s;
        return chosen;
    }
    void showInFileViewer(const std::string&) override {}
};

} // namespace

class PanelsTest : public WindowFixture {};

TEST_F(PanelsTest, GameRowShowsEachGameState) {
    LauncherWindow* window = open();
    GameSection* game = window->gameSection();
    const QColor orange = style::colour(style::Tint::orange);
    const QColor red = style::colour(style::Tint::red);
    const QColor green = style::colour(style::Tint::green);
    struct Case {
        GameState state;
        ShownLook look;
        bool spinner;
    };
    const Case cases[] = {
        {GameState::checking, {"Checking\u2026", std::nullopt, false}, true},
        {GameState::missing,
         {"Not found. Install it with Steam, or choose it.", orange, true},
         false},
        {GameState::unsupported,
         {"This version of the game isn\u2019t supported.", red, true},
         false},
        {GameState::ok, {"Supported version", green, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gameStateText(c.state));
        ModelTestAccess::setGame(model(), "/games/Tarnveil Remastered.app/Contents", c.state);
        settle();
        expectLook(window, game->status(), c.look);
        // The spinner shows only while the game is being checked.
        EXPECT_EQ(shown(game->spinner()), c.spinner);
        // Whatever the game state, Choose… keeps its label and stays enabled.
        EXPECT_EQ(game->chooseButton()->text().toStdString(), "Choose\u2026");
        EXPECT_TRUE(game->chooseButton()->isEnabled());
    }
    // "Choose…" stays enabled while the game runs and during a build.
    ModelTestAccess::setBuild(model(), BuildState::building());
    ModelTestAccess::setRunning(model(), true, std::nullopt);
    settle();
    EXPECT_TRUE(game->chooseButton()->isEnabled());
}

TEST_F(PanelsTest, PathLineShowsTheBundleOnOneLineCutInTheMiddle) {
    LauncherWindow* window = open();
    ClampedText* path = window->gameSection()->pathLine();
    // No path yet, so the path line is hidden; the height without it is kept to show that the line
    // adds height.
    ASSERT_EQ(model().gamePath(), "");
    EXPECT_FALSE(shown(path));
    const int withoutPath = window->height();

    // The 120 x's make the bundle far wider than the window, so it must be cut.
    const std::string bundle = "/home/someone/.local/share/Steam/steamapps/common/" +
                               std::string(120, 'x') + "/Tarnveil Remastered.app";
    ModelTestAccess::setGame(model(), bundle + "/Contents", GameState::missing);
    settle();
    ASSERT_TRUE(shown(path));
    EXPECT_GT(window->height(), withoutPath);
    // The text is the bundle, the path without its Contents folder.
    EXPECT_EQ(path->text().toStdString(), bundle);
    EXPECT_EQ(path->font(), style::captionFont());
    EXPECT_EQ(path->palette().color(QPalette::WindowText),
              window->palette().color(QPalette::PlaceholderText));
    const QStringList lines = path->shownLines();
    ASSERT_EQ(lines.size(), 1);
    // Cut in the middle: the start and the bundle name stay with an ellipsis between, and the line
    // fits its width.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("/home/someone/")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("/Tarnveil Remastered.app")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("\u2026")));
    EXPECT_LE(path->fontMetrics().horizontalAdvance(lines[0]), path->width());
    // Its right edge ends at least 20 px inside the 580 px window.
    EXPECT_LE(path->mapTo(window, QPoint(path->width(), 0)).x(), 580 - 20);
}

TEST_F(PanelsTest, BuildRowShowsEachBuildState) {
    LauncherWindow* window = open();
    BuildSection* build = window->buildSection();
    const QColor orange = style::colour(style::Tint::orange);
    const QColor red = style::colour(style::Tint::red);
    const QColor green = style::colour(style::Tint::green);
    struct Case {
        BuildState state;
        std::string step;
        ShownLook look;
        const char* button;
    };
    // Building with no step shows just the ellipsis, and once built the step is ignored and Ready
    // shows; only the built and failed rows show a symbol, and only built offers Rebuild.
    const Case cases[] = {
        {BuildState::notBuilt(),
         "",
         {"Not built yet. Building takes a few minutes.", std::nullopt, false},
         "Build"},
        {BuildState::outdated(),
         "",
         {"Needs rebuilding (the launcher or the game was updated).", orange, false},
         "Build"},
        {BuildState::building(), "Compiling", {"Compiling\u2026", std::nullopt, false}, "Build"},
        {BuildState::building(), "", {"\u2026", std::nullopt, false}, "Build"},
        {BuildState::built(), "Linking", {"Ready", green, true}, "Rebuild"},
        {BuildState::failed(messages::buildFailed()),
         "",
         {"The build failed (see the build log)", red, true},
         "Build"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(buildStateText(c.state) + " " + c.step);
        ModelTestAccess::setBuild(model(), c.state);
        ModelTestAccess::setStep(model(), c.step, std::nullopt);
        settle();
        expectLook(window, build->status(), c.look);
        EXPECT_EQ(build->buildButton()->text().toStdString(), c.button);
    }
}

TEST_F(PanelsTest, FailureMessageShowsAtMostThreeLines) {
    LauncherWindow* window = open();
    ModelTestAccess::setBuild(model(),
                              BuildState::failed(Message::verbatim("one\ntwo\nthree\nfour\nfive")));
    settle();
    const QStringList lines = window->buildSection()->status()->titleView()->shownLines();
    // Five lines are cut to three, the last ending with an ellipsis.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("one"), QStringLiteral("two"),
                                  QStringLiteral("three\u2026")}));
    const int threeLines = window->height();

    ModelTestAccess::setBuild(model(), BuildState::failed(Message::verbatim("one")));
    settle();
    // A one-line failure makes the window shorter again.
    EXPECT_LT(window->height(), threeLines);
}

// A build's own texts may be any length; the window stays within the screen, and a screen reader
// still gets the whole text.
TEST_F(PanelsTest, AnEnormousStepTitleKeepsTheWindowWithinTheScreen) {
    LauncherWindow* window = open();
    QString title;
    // 10000 words of six characters each, 60003 characters in all with "end".
    for (int word = 0; word < 10000; ++word) {
        title += QStringLiteral("stage ");
    }
    title += QStringLiteral("end");
    ModelTestAccess::setBuild(model(), BuildState::building());
    ModelTestAccess::setStep(model(), title.toStdString(), std::nullopt);
    settle();
    StatusLabel* status = window->buildSection()->status();
    const QStringList lines = status->titleView()->shownLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("\u2026")));
    // The accessible description carries the whole title, with the ellipsis a step is shown with.
    EXPECT_EQ(status->accessibleDescription(), title + QStringLiteral("\u2026"));
    EXPECT_LE(window->frameGeometry().height(), window->screen()->availableGeometry().height());
}

TEST_F(PanelsTest, BuildButtonFollowsItsRuleInOrder) {
    LauncherWindow* window = open();
    QPushButton* button = window->buildSection()->buildButton();
    struct Case {
        GameState game;
        bool tools;
        BuildState build;
        bool running;
        bool enabled;
    };
    // Enabled only in the first four rows, where the game is supported, the tools are installed,
    // no build runs and the game is not running; each later row breaks one of these.
    const Case cases[] = {
        {GameState::ok, true, BuildState::notBuilt(), false, true},
        {GameState::ok, true, BuildState::built(), false, true},
        {GameState::ok, true, BuildState::outdated(), false, true},
        {GameState::ok, true, BuildState::failed(Message::verbatim("x")), false, true},
        {GameState::ok, true, BuildState::building(), false, false},
        {GameState::ok, true, BuildState::notBuilt(), true, false},
        {GameState::ok, false, BuildState::notBuilt(), false, false},
        {GameState::checking, true, BuildState::notBuilt(), false, false},
        {GameState::missing, true, BuildState::notBuilt(), false, false},
        {GameState::unsupported, true, BuildState::built(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gameStateText(c.game) + ", tools " + (c.tools ? "yes" : "no") + ", " +
                     buildStateText(c.build) + (c.running ? ", running" : ""));
        ModelTestAccess::setGame(model(), "/g/Contents", c.game);
        model().setToolsInstalled(c.tools);
        ModelTestAccess::setBuild(model(), c.build);
        ModelTestAccess::setRunning(model(), c.running, std::nullopt);
        settle();
        EXPECT_EQ(button->isEnabled(), c.enabled);
    }
}

TEST_F(PanelsTest, BuildButtonChecksItsRuleAgainWhenClickedBeforeARefresh) {
    LauncherWindow* window = open();
    QPushButton* button = window->buildSection()->buildButton();
    ModelTestAccess::setGame(model(), "/g/Contents", GameState::ok);
    ModelTestAccess::setBuild(model(), BuildState::notBuilt());
    settle();
    ASSERT_TRUE(button->isEnabled());
    // A build started by the first click; the window has not refreshed yet.
    ModelTestAccess::setBuild(model(), BuildState::building());
    ModelTestAccess::setStep(model(), "Compiling", 0.5);
    // Clicked while still shown enabled; the step and state set above are unchanged afterwards, so
    // the click did not start a build over the one running.
    button->click();
    EXPECT_EQ(english(model().step()), "Compiling");
    EXPECT_TRUE(model().build().is(BuildState::Kind::building));
}

TEST_F(PanelsTest, ProgressBarShowsOnlyWhileBuilding) {
    LauncherWindow* window = open();
    QProgressBar* bar = window->buildSection()->progressBar();
    EXPECT_FALSE(shown(bar));
    const int idle = window->height();

    ModelTestAccess::setBuild(model(), BuildState::building());
    // No fraction gives a range of 0 to 0, the bar's busy look.
    ModelTestAccess::setStep(model(), "Preparing", std::nullopt);
    settle();
    ASSERT_TRUE(shown(bar));
    EXPECT_GT(window->height(), idle);
    EXPECT_EQ(bar->maximum(), 0) << "indeterminate";

    ModelTestAccess::setStep(model(), "Compiling", 0.75);
    settle();
    ASSERT_GT(bar->maximum(), 0);
    // Read as a share of the range, so the test holds whatever scale the bar uses.
    EXPECT_DOUBLE_EQ(double(bar->value() - bar->minimum()) / (bar->maximum() - bar->minimum()),
                     0.75);
    // Fractions outside 0 to 1 fill the bar to its nearest end.
    ModelTestAccess::setStep(model(), "Compiling", 1.25);
    settle();
    EXPECT_EQ(bar->value(), bar->maximum());
    ModelTestAccess::setStep(model(), "Compiling", -0.25);
    settle();
    EXPECT_EQ(bar->value(), bar->minimum());

    ModelTestAccess::setBuild(model(), BuildState::built());
    settle();
    EXPECT_FALSE(shown(bar));
    // Once built, the bar hides and the window returns to its idle height.
    EXPECT_EQ(window->height(), idle);
}

TEST_F(PanelsTest, BuildLogOpensClosedAndShowsTheLogOrEmpty) {
    LauncherWindow* window = open();
    BuildSection* build = window->buildSection();
    QToolButton* disclosure = build->logDisclosure();
    BuildLogView* log = build->logView();
    EXPECT_EQ(disclosure->text().toStdString(), "Build log");
    EXPECT_FALSE(window->showLog());
    EXPECT_FALSE(shown(log));
    const int closed = window->height();

    disclosure->click();
    settle();
    EXPECT_TRUE(window->showLog());
    ASSERT_TRUE(shown(log));
    // Opened, the log is 140 px tall and the window grows by at least that.
    EXPECT_EQ(log->height(), 140);
    EXPECT_GE(window->height(), closed + 140);
    // An empty log reads (empty).
    EXPECT_EQ(log->toPlainText().toStdString(), "(empty)");
    EXPECT_TRUE(log->isReadOnly());
    EXPECT_TRUE(log->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Every character as wide as any other (some monospaced faces do not declare a fixed pitch).
    const QFontMetrics metrics(log->font());
    // Pairs of narrow and wide glyphs must measure the same.
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
              metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('.')),
              metrics.horizontalAdvance(QLatin1Char('m')));
    EXPECT_EQ(log->font().pointSizeF(), style::captionFont().pointSizeF());

    ModelTestAccess::setBuildLog(model(), "STEP Compiling\nline \u00e9\n");
    settle();
    // A non-ASCII character comes through unchanged.
    EXPECT_EQ(log->toPlainText().toStdString(), "STEP Compiling\nline \u00e9\n");

    disclosure->click();
    settle();
    EXPECT_FALSE(shown(log));
    EXPECT_EQ(window->height(), closed);
}

TEST_F(PanelsTest, NewOutputLeavesTheScrollPositionAlone) {
    LauncherWindow* window = open();
    window->buildSection()->logDisclosure()->click();
    std::string text;
    for (int i = 0; i < 500; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    ModelTestAccess::setBuildLog(model(), text);
    settle();
    BuildLogView* log = window->buildSection()->logView();
    QScrollBar* scroll = log->verticalScrollBar();
    // Long enough to scroll past 100, so 100 is a real position away from both ends.
    ASSERT_GT(scroll->maximum(), 100);
    scroll->setValue(100);

    for (int i = 500; i < 1000; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    ModelTestAccess::setBuildLog(model(), text);
    settle();
    // Appending 500 lines leaves the scroll where it was.
    EXPECT_EQ(scroll->value(), 100);
    EXPECT_EQ(log->toPlainText().toStdString(), text);

    // The log is capped from the front now and then; the view follows.
    text = text.substr(text.find("line 300\n"));
    // 300 lines leave the front and one is added at the end; the scroll value still stays 100.
    text += "line 1000\n";
    ModelTestAccess::setBuildLog(model(), text);
    settle();
    EXPECT_EQ(log->toPlainText().toStdString(), text);
    EXPECT_EQ(scroll->value(), 100);

    // Emptied, the view reads (empty) again.
    ModelTestAccess::setBuildLog(model(), "");
    settle();
    EXPECT_EQ(log->toPlainText().toStdString(), "(empty)");
}

TEST_F(PanelsTest, ALogScrolledToItsEndFollowsNewLinesUntilScrolledUp) {
    LauncherWindow* window = open();
    window->buildSection()->logDisclosure()->click();
    std::string text;
    const auto addLines = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            text += "line " + std::to_string(i) + "\n";
        }
        ModelTestAccess::setBuildLog(model(), text);
        settle();
    };
    // The log is open before the first lines arrive, so it starts at its end and follows them.
    addLines(0, 500);
    QScrollBar* scroll = window->buildSection()->logView()->verticalScrollBar();
    EXPECT_EQ(scroll->value(), scroll->maximum()) << "opened at the start, it follows the build";
    addLines(500, 1000);
    ASSERT_GT(scroll->maximum(), 600);
    EXPECT_EQ(scroll->value(), scroll->maximum());

    // Scrolled up to 200, appending leaves it there; scrolled back to the end, it follows again.
    scroll->setValue(200);
    addLines(1000, 1100);
    EXPECT_EQ(scroll->value(), 200) << "scrolled up, it stays where the user put it";
    scroll->setValue(scroll->maximum());
    addLines(1100, 1200);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

// The state shows at most three lines of a failure; the whole message, an install command at its
// end included, is behind the details, to read, select and copy.
TEST_F(PanelsTest, AFailureShowsItsWholeMessageBehindDetails) {
    LauncherWindow* window = open();
    BuildSection* build = window->buildSection();
    // Without a failure there are no details to open.
    EXPECT_FALSE(shown(build->detailsDisclosure()));
    const std::string message =
        "Compiling the game failed: the compiler stopped at src/recomp/func_1187.c, line 12. "
        "Check CC and CFLAGS, or install the C development tools and try again. On Debian or "
        "Ubuntu, run this in a terminal and build again: sudo apt install build-essential";
    ModelTestAccess::setBuild(model(), BuildState::failed(Message::verbatim(message)));
    settle();
    // The status cuts the long message to three lines.
    EXPECT_EQ(build->status()->titleView()->shownLines().size(), 3);
    ASSERT_TRUE(shown(build->detailsDisclosure()));
    EXPECT_FALSE(shown(build->detailsView()));
    build->detailsDisclosure()->click();
    settle();
    ASSERT_TRUE(shown(build->detailsView()));
    // The view holds the whole message, uncut.
    EXPECT_EQ(build->detailsView()->toPlainText().toStdString(), message);
    // Selectable by keyboard, so it can be selected without a mouse.
    EXPECT_TRUE(build->detailsView()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    // Select all and copy put the whole message, its last command included, on the clipboard.
    build->detailsView()->selectAll();
    build->detailsView()->copy();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), message);

    // A build that succeeds hides the details and their disclosure.
    ModelTestAccess::setBuild(model(), BuildState::built());
    settle();
    EXPECT_FALSE(shown(build->detailsDisclosure()));
    EXPECT_FALSE(shown(build->detailsView()));
}

// A build refused because another runs changes nothing: the last build's state and Play stay,
// and the refusal says who holds the lock.
TEST_F(PanelsTest, ARefusedBuildLeavesTheBuildAndPlayAsTheyWere) {
    installDemoGame();
    LauncherWindow* window = open();
    // The window checks the installed game itself; Play needs it supported.
    serveUntil([&] { return model().gameState() == GameState::ok; });
    ModelTestAccess::setBuild(model(), BuildState::built());
    settle();
    ASSERT_TRUE(window->bottomRow()->playButton()->isEnabled());
    makeFolders(places().supportDir);
    // The test takes the build folder's lock, and the child below inherits its descriptor, so
    // another process holds it.
    FolderLock otherBuild(places().supportDir);
    ASSERT_EQ(otherBuild.outcome(), FolderLock::Outcome::held);
    ChildSpec holder;
    // A sleeping child that lives long enough for the refusal to name it.
    holder.program = "/bin/sleep";
    holder.arguments = {"30"};
    holder.handedDescriptors = {otherBuild.descriptor()};
    // The child must start for the test to go on; if it does not, its failure message is shown.
    const StartedChild other = startChild(holder);
    ASSERT_TRUE(other.started()) << other.failure->message;
    // Just started, a process shows its arguments a moment later.
    serveUntil(
        [&] { return !readFile("/proc/" + std::to_string(other.pid) + "/cmdline").empty(); });
    // The refused click must leave the built state, Play and the Ready title as they were, and
    // show the refusal.
    window->buildSection()->buildButton()->click();
    settle();
    EXPECT_EQ(model().build(), BuildState::built());
    EXPECT_TRUE(window->bottomRow()->playButton()->isEnabled());
    EXPECT_EQ(window->buildSection()->status()->look().title.toStdString(), "Ready");
    ClampedText* refusal = window->buildSection()->refusalView();
    ASSERT_TRUE(shown(refusal));
    // The refusal starts with the folder, the holder's pid and its command line as read from
    // /proc; anything after that is not checked.
    EXPECT_TRUE(refusal->text().startsWith(
        QString::fromStdString("Another build is running in " + places().supportDir +
                               "; try again once it has ended, or end process " +
                               std::to_string(other.pid) + " (/bin/sleep 30)")))
        << refusal->text().toStdString();
    ::kill(other.pid, SIGKILL);
    // The child is killed and waited for, so it does not outlive the test.
    waitForExit(other.pid);
}

TEST_F(PanelsTest, TheLogFollowsOutputHoldingCarriageReturnsThroughACap) {
    LauncherWindow* window = open();
    window->buildSection()->logDisclosure()->click();
    BuildLogView* log = window->buildSection()->logView();
    // What a view showing the whole text at once shows.
    const auto wholeText = [](const std::string& text) {
        // A fresh QPlainTextEdit given the whole text at once shows how the view must read after
        // its updates.
        QPlainTextEdit reference;
        reference.setPlainText(QString::fromStdString(text));
        return reference.toPlainText().toStdString();
    };
    std::string text;
    for (int i = 0; i < 50; ++i) {
        // Each entry holds a carriage return before its line feed and a lone one after it.
        text += "step " + std::to_string(i) + "\r\n\rdone\n";
    }
    ModelTestAccess::setBuildLog(model(), text);
    settle();
    ASSERT_EQ(log->toPlainText().toStdString(), wholeText(text));

    // A cut from the front at step 20's line, with a new entry at the end.
    text = text.substr(text.find("step 20\r")) + "step 50\r\n\rdone\n";
    ModelTestAccess::setBuildLog(model(), text);
    settle();
    EXPECT_EQ(log->toPlainText().toStdString(), wholeText(text));

    // A front cut that would split a carriage return from its line feed.
    text = "\n" + text.substr(text.find("\r\n") + 2) + "last\n";
    // The new text begins at the line feed of step 20's carriage-return pair, so keeping the
    // view's text from there would split the pair the view holds as one line break.
    ModelTestAccess::setBuildLog(model(), text);
    settle();
    EXPECT_EQ(log->toPlainText().toStdString(), wholeText(text));
}

TEST_F(PanelsTest, ChooseRunsTheFolderChooserAndChecksTheChoice) {
    LauncherWindow* window = open();
    ChooserStub chooser;
    // The stub is local, so it is unset at the end before it goes.
    model().setDesktopServices(&chooser);
    // No game is installed yet, so none is found.
    ASSERT_EQ(model().gameState(), GameState::missing);

    // Cancelling changes nothing.
    window->gameSection()->chooseButton()->click();
    // chosen is still empty, so the stub answered as a cancel: it was asked once, with its message
    // and the home folder, and no path was set.
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(chooser.message,
              "Choose \u201CTarnveil Remastered.app\u201D from your Steam library");
    EXPECT_EQ(chooser.startFolder, home());
    EXPECT_EQ(model().gamePath(), "");

    const std::string contents = installDemoGame();
    const std::string bundle = fs::path(contents).parent_path().string();
    chooser.chosen = bundle;
    window->gameSection()->chooseButton()->click();
    // The bundle is chosen; the model keeps its Contents folder.
    EXPECT_EQ(model().gamePath(), contents);
    // Choosing starts a check; once it ends the row shows the game supported and the bundle path.
    serveUntil([&] { return model().gameState() != GameState::checking; });
    settle();
    EXPECT_EQ(model().gameState(), GameState::ok);
    EXPECT_EQ(window->gameSection()->status()->titleView()->text().toStdString(),
              "Supported version");
    EXPECT_EQ(window->gameSection()->pathLine()->text().toStdString(), bundle);
    model().setDesktopServices(nullptr);
}

TEST_F(PanelsTest, FolderChooserOpensWithTheMessageWhereTheGameIs) {
    const std::string contents = installDemoGame();
    const std::string bundle = fs::path(contents).parent_path().string();
    LauncherWindow* window = open();
    ASSERT_EQ(model().gamePath(), contents);

    // Answers the dialog once it runs. Whatever else stands there is closed, so that a fault
    // fails the test instead of leaving it waiting on a modal window.
    std::string title, folder;
    // Context object for the timer, living to the end of the test.
    QObject answering;
    // The chooser runs its own loop inside click(), where this zero-delay timer fires.
    QTimer::singleShot(0, &answering, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            title = dialog->windowTitle().toStdString();
            folder = dialog->directory().absolutePath().toStdString();
            dialog->reject();
        } else if (modal != nullptr) {
            ADD_FAILURE() << "a modal window other than a folder chooser";
            modal->close();
        }
    });
    window->gameSection()->chooseButton()->click();
    EXPECT_EQ(title, "Choose \u201CTarnveil Remastered.app\u201D from your Steam library");
    // With a game installed, the chooser opens on its bundle, and rejecting leaves the path as it
    // was.
    EXPECT_EQ(folder, bundle);
    EXPECT_EQ(model().gamePath(), contents);
}

// A window opened after a build that ran before it (headless, or in an earlier window) shows that
// build's log from its file, saying whose it is and when it was written, until a build runs here.
TEST_F(PanelsTest, TheLogOfTheLastBuildShowsUntilABuildRunsHere) {
    const std::string file = places().logDir + "/build.log";
    fs::create_directories(places().logDir);
    writeFile(file, "STEP Compiling\nline \u00e9\n");
    const QDateTime written(QDate(2026, 12, 14), QTime(18, 40));
    // The access time is left as it is and the modification time set to the written moment, which
    // the caption must show.
    const timespec times[2] = {{0, UTIME_OMIT}, {written.toSecsSinceEpoch(), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    LauncherWindow* window = open();
    BuildSection* build = window->buildSection();
    EXPECT_FALSE(shown(build->earlierLogCaption())) << "the log is closed";
    build->logDisclosure()->click();
    settle();
    EXPECT_EQ(build->logView()->toPlainText().toStdString(), "STEP Compiling\nline \u00e9\n");
    ASSERT_TRUE(shown(build->earlierLogCaption()));
    const QString caption = build->earlierLogCaption()->text();
    // The caption gives the file's modification time in the locale's short format.
    EXPECT_EQ(caption.toStdString(),
              "The last build\u2019s log, from " +
                  QLocale().toString(written, QLocale::ShortFormat).toStdString());
    // A screen reader gets the caption as the view's description.
    EXPECT_EQ(build->logView()->accessibleDescription(), caption);

    // A log from a build in this window replaces the file's, and the caption goes.
    ModelTestAccess::setBuildLog(model(), "STEP Linking\n");
    settle();
    EXPECT_EQ(build->logView()->toPlainText().toStdString(), "STEP Linking\n");
    EXPECT_FALSE(shown(build->earlierLogCaption()));
}
