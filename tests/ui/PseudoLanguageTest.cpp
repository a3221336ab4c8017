// The window in a language made for tests (PseudoLanguage): in every state, each text it shows is
// looked up among the translations, save the player's own data (paths, the system's and the
// build's own words, names of screens and accounts), and each fits where it stands although it is
// a third longer than in English.

#include "PseudoLanguage.h"
#include "CutOffTexts.h"
#include "WindowFixture.h"

#include "Sandbox.h"

#include "core/Messages.h"
#include "launch/PlayMessages.h"
#include "pipeline/BuildMessages.h"
#include "steam/SteamShortcutOutcome.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/ReasonNote.h"
#include "ui/window/BuildSection.h"
#include "ui/window/StopBuildQuestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace {

// The game's path and the two error texts stand for the player's own data; cases list them as
// data, so they may show unworded.
const std::string game = "/games/Tarnveil Remastered/Tarnveil Remastered.app/Contents";
const std::string workingCopy = "/home/player/.local/share/TarnveilRecomp";
const std::string systemError = "Permission denied: /home/player/.config";
const std::string scriptFailure = "cc: fatal error: no input files";

// A state of the window, and the player's data it shows as it is.
struct PseudoCase {
    // Names the case in each failure message.
    std::string state;
    // Puts the shared model, and through the window any disclosure, into the state; it runs before
    // the window is refreshed.
    std::function<void(Model&, LauncherWindow*)> enter;
    // Strings cut out of each shown text before it is checked for letters; the test turns them
    // into QString.
    std::vector<std::string> data;
};

// Every case runs on the same model and window, so this clears each problem, the shortcut outcome
// and the running flag, keeping one case from inheriting the last one's state.
void enterGame(Model& model, GameState state) {
    model.setToolsInstalled(true);
    ModelTestAccess::setBuildRefusal(model, std::nullopt);
    ModelTestAccess::setLogProblem(model, std::nullopt);
    ModelTestAccess::setSettingsProblem(model, std::nullopt);
    ModelTestAccess::setSteamShortcut(model, std::nullopt);
    ModelTestAccess::setRunning(model, false, std::nullopt);
    ModelTestAccess::setGame(model, game, state);
    // The build is reset last, after the game, so every case starts from a game that is not built.
    ModelTestAccess::setBuild(model, BuildState::notBuilt());
}

void enterBuild(Model& model, BuildState build) {
    // The build state is set after enterGame, because enterGame resets it to not built.
    enterGame(model, GameState::ok);
    ModelTestAccess::setBuild(model, std::move(build));
}

void enterSteam(Model& model, SteamShortcutOutcome outcome) {
    // The outcome is set after enterBuild, since enterGame clears any shortcut outcome.
    enterBuild(model, BuildState::built());
    ModelTestAccess::setSteamShortcut(model, std::move(outcome));
}

// Fills every field a kind may show, so whatever one kind displays is either listed as data or is
// digits only; the account numbers need no listing, having no letters.
SteamShortcutOutcome steamOutcome(SteamShortcutOutcome::Kind kind) {
    auto outcome = SteamShortcutOutcome::of(
        SteamShortcutOutcome::Action::add, kind,
        "/home/player/.steam/userdata/1234/config/shortcuts.vdf", "Permission denied");
    outcome.accounts = {"1234"};
    outcome.accountsLeft = {"5678"};
    outcome.linkTarget = "/mnt/gone/shortcuts.vdf";
    outcome.running = {4242, {}, "/home/player/.steam/steam/ubuntu12_32/steam"};
    return outcome;
}

// The disclosure toggles, so it is clicked only when the log's state differs from the one wanted;
// clicking an already open log would close it.
void openLog(LauncherWindow* window, bool open) {
    if (window->showLog() != open) {
        window->buildSection()->logDisclosure()->click();
    }
}

using Kind = SteamShortcutOutcome::Kind;

// Cases run in this order on one window, and a disclosure left open stays open, so a case that
// needs the log closed closes it itself.
const std::vector<PseudoCase> pseudoCases = {
    {"tools missing",
     [](Model& m, LauncherWindow*) {
         enterGame(m, GameState::missing);
         // Comes after enterGame, which marks the tools installed.
         m.setToolsInstalled(false);
     },
     {}},
    {"game being checked",
     [](Model& m, LauncherWindow*) { enterGame(m, GameState::checking); },
     {}},
    {"game missing", [](Model& m, LauncherWindow*) { enterGame(m, GameState::missing); }, {}},
    {"game unsupported",
     [](Model& m, LauncherWindow*) { enterGame(m, GameState::unsupported); },
     {}},
    {"game unreadable",
     [](Model& m, LauncherWindow*) {
         enterGame(m, GameState::ok);
         // Overrides the usable game enterGame just set with one that cannot be read.
         ModelTestAccess::setUnreadableGame(m, game, systemError);
     },
     {systemError}},
    {"not built", [](Model& m, LauncherWindow*) { enterBuild(m, BuildState::notBuilt()); }, {}},
    {"outdated", [](Model& m, LauncherWindow*) { enterBuild(m, BuildState::outdated()); }, {}},
    {"preparing, the log open",
     [](Model& m, LauncherWindow* w) {
         enterBuild(m, BuildState::building());
         ModelTestAccess::setStep(m, messages::preparing(), std::nullopt);
         openLog(w, true);
     },
     {}},
    {"building, the log open",
     [](Model& m, LauncherWindow* w) {
         enterBuild(m, BuildState::building());
         // The step is raw text rather than a message, so it is listed as data; 0.42 is the
         // progress.
         ModelTestAccess::setStep(m, "Compiling recompiled functions", 0.42);
         ModelTestAccess::setBuildLog(m, "cc -O2 -c func_1.c\n");
         openLog(w, true);
     },
     {"Compiling recompiled functions", "cc -O2 -c func_1.c"}},
    {"failed",
     [](Model& m, LauncherWindow* w) {
         enterBuild(m, BuildState::failed(messages::buildFailed()));
         openLog(w, false);
     },
     {}},
    {"failed in the script, details open",
     [](Model& m, LauncherWindow* w) {
         enterBuild(m, BuildState::failed(Message::verbatim(scriptFailure)));
         // Clicked only when the details are hidden, since a second click would hide them again.
         if (!w->buildSection()->detailsView()->isVisibleTo(w)) {
             w->buildSection()->detailsDisclosure()->click();
         }
     },
     {scriptFailure}},
    {"stopped",
     [](Model& m, LauncherWindow*) {
         enterBuild(m, BuildState::stopped(messages::buildStopped()));
     },
     {}},
    {"stopped from outside",
     [](Model& m, LauncherWindow*) {
         enterBuild(m, BuildState::stopped(messages::buildStoppedBy("Terminated")));
     },
     {"Terminated"}},
    {"build refused",
     [](Model& m, LauncherWindow*) {
         enterBuild(m, BuildState::built());
         ModelTestAccess::setBuildRefusal(
             m, messages::buildRunningBy(workingCopy, 4242, "tarnveil-launcher --build"));
     },
     {workingCopy, "tarnveil-launcher --build"}},
    {"game running",
     [](Model& m, LauncherWindow*) {
         enterBuild(m, BuildState::built());
         ModelTestAccess::setRunning(m, true, std::nullopt);
     },
     {}},
    {"the game's exit",
     [](Model& m, LauncherWindow*) {
         enterBuild(m, BuildState::built());
         ModelTestAccess::setRunning(m, false, messages::gameQuit(11));
     },
     {}},
    {"the game no longer followed",
     [](Model& m, LauncherWindow*) {
         enterBuild(m, BuildState::built());
         ModelTestAccess::setRunning(m, true, messages::gameUnfollowed(4242, "tarnveil-game"));
     },
     {"tarnveil-game"}},
    {"log and settings problems",
     [](Model& m, LauncherWindow*) {
         enterBuild(m, BuildState::built());
         ModelTestAccess::setLogProblem(m, messages::gameLogFailed(systemError));
         ModelTestAccess::setSettingsProblem(m, messages::settingsFailed(systemError));
     },
     {systemError}},
    {"the controller's reasons",
     [](Model& m, LauncherWindow*) {
         enterBuild(m, BuildState::building());
         ModelTestAccess::setStep(m, messages::preparing(), std::nullopt);
         // The flag is static and outlives the case; the test loop and TearDown both clear it.
         ReasonNote::setControllerAttached(true);
     },
     {}},
};

// The texts a player meets in the window, each with where it stands.
struct ShownText {
    // Used to name the widget's class when a check fails.
    QWidget* widget;
    // Which property the text came from, for the failure message.
    const char* what;
    QString text;
};

// Gathers what a player meets: tooltip and accessible texts from every widget, plus one main text
// picked by the first type that matches, in the order below.
std::vector<ShownText> shownTexts(QWidget* window) {
    std::vector<ShownText> texts;
    const auto add = [&](QWidget* widget, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            texts.push_back({widget, what, text});
        }
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Only widgets visible within `window` count; hidden ones are never met.
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        add(widget, "tooltip", widget->toolTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(widget, "text", label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(widget, "text", button->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            add(widget, "title", box->title());
        } else if (auto* menu = qobject_cast<QComboBox*>(widget)) {
            // Every item counts, not only the chosen one, since the list shows them all.
            for (int i = 0; i < menu->count(); ++i) {
                add(widget, "item", menu->itemText(i));
            }
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            add(widget, "placeholder", field->placeholderText());
        } else if (auto* view = qobject_cast<QPlainTextEdit*>(widget)) {
            add(widget, "text", view->toPlainText());
        } else if (auto* clamped = dynamic_cast<ClampedText*>(widget)) {
            add(widget, "text", clamped->text());
        }
    }
    // Added after the children, from the window itself.
    add(window, "window title", window->windowTitle());
    return texts;
}

// Whether `text` is worded in the pseudo-language but for `data`: no letter is left once its
// worded parts and the data are taken out (numbers, as a clock's "1:07", read alike in every
// language the launcher speaks).
bool wordedButForData(const QString& text, const std::vector<QString>& data) {
    // For example, "⟦Build ŵö⟧ /home/x" with data "/home/x" leaves " ", which has no letter, so it
    // passes; a bare "Build" leaves letters and fails.
    QString rest = PseudoLanguage::withoutWordedParts(text);
    for (const QString& item : data) {
        // Data inside worded parts is already gone; every remaining occurrence is cut.
        rest.replace(item, QString());
    }
    // Digits, spaces and punctuation never fail a text.
    return std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

// Checks that `window`, in the state named `state`, shows nothing but worded texts and `data`, and
// every worded text whole.
void expectWordedAndWhole(QWidget* window, const std::string& state,
                          const std::vector<QString>& data) {
    for (const ShownText& shown : shownTexts(window)) {
        // The message names the state, the widget's class and the property, so a failure points at
        // the text never looked up.
        EXPECT_TRUE(wordedButForData(shown.text, data))
            << state << ": " << shown.widget->metaObject()->className() << " " << shown.what
            << " is not looked up: " << shown.text.toStdString();
    }
    // The player's data alone (a long path) may be cut.
    expectNothingCutOff(window, state,
                        [](const QString& text) { return text.contains(PseudoLanguage::opening); });
}

} // namespace

class PseudoLanguageTest : public WindowFixture {
  protected:
    // Clears the static controller flag even when a test stops early, before the window fixture's
    // own teardown.
    void TearDown() override {
        ReasonNote::setControllerAttached(false);
        WindowFixture::TearDown();
    }
};

TEST_F(PseudoLanguageTest, EveryStateShowsOnlyLookedUpTextsAndThePlayersDataAndNothingIsCutOff) {
    // Built before open(), so every text the window sets from the start goes through it.
    const PseudoLanguage language;
    LauncherWindow* window = open();
    // Data shown in every state: the build's version, the game's path and each screen's name.
    std::vector<QString> always{
        QString::fromStdString(model().version()),
        QStringLiteral("/games/Tarnveil Remastered/Tarnveil Remastered.app")};
    for (const QScreen* screen : QGuiApplication::screens()) {
        always.push_back(screen->name());
    }
    // The log of a build that ran before this launcher started, under its date, shown while the
    // log is open and no build has run here.
    const std::string earlierLog = places().logDir + "/build.log";
    // The earlier log's lines and its modification time, in the locale's short format, are shown
    // as they are, so they count as data in every case.
    writeFile(earlierLog, "STEP Linking\ncc -o tarnveil\n");
    const QDateTime written = QFileInfo(QString::fromStdString(earlierLog)).lastModified();
    always.insert(always.end(), {QStringLiteral("STEP Linking"), QStringLiteral("cc -o tarnveil"),
                                 QLocale().toString(written, QLocale::ShortFormat)});
    // The log case comes first, ahead of the shared cases.
    std::vector<PseudoCase> cases{{"the last build's log",
                                   [](Model& m, LauncherWindow* w) {
                                       enterBuild(m, BuildState::built());
                                       openLog(w, true);
                                   },
                                   {}}};
    cases.insert(cases.end(), pseudoCases.begin(), pseudoCases.end());
    int number = 0;
    // Each outcome kind becomes a case, named by a running number.
    for (const Kind kind :
         {Kind::done, Kind::partlyWritten, Kind::steamRunning, Kind::unreadableFile,
          Kind::unparsableFile, Kind::linkTargetMissing, Kind::readOnlyFile, Kind::writeFailed,
          Kind::noAccounts, Kind::flatpakNeedsPermission, Kind::snapCannotStart,
          Kind::unusableLauncherPath}) {
        const SteamShortcutOutcome outcome = steamOutcome(kind);
        cases.push_back(
            {"Steam outcome " + std::to_string(number++),
             [outcome](Model& m, LauncherWindow*) { enterSteam(m, outcome); },
             {outcome.path, outcome.reason, outcome.linkTarget, outcome.running.program}});
    }
    for (const PseudoCase& c : cases) {
        c.enter(model(), window);
        // Refresh, then let pending events settle, so the texts read are those of the new state.
        window->refresh();
        settle();
        // A fresh copy each case, so one case's data never excuses another's texts.
        std::vector<QString> data = always;
        for (const std::string& item : c.data) {
            data.push_back(QString::fromStdString(item));
        }
        expectWordedAndWhole(window, c.state, data);
        // Cleared after every case, so the controller's reasons show only in their own case.
        ReasonNote::setControllerAttached(false);
    }
}

// The question asked when the last window closes during a build, Qt's own buttons included.
TEST_F(PseudoLanguageTest, TheQuestionBeforeStoppingABuildIsLookedUpAndWhole) {
    const PseudoLanguage language;
    LauncherWindow* window = open();
    bool asked = false;
    // The zero timer fires once the modal question runs its own event loop, while
    // askToStopTheBuild is still waiting; a failed assertion leaves only this lambda.
    QTimer::singleShot(0, [&] {
        QWidget* question = QApplication::activeModalWidget();
        ASSERT_NE(question, nullptr);
        asked = true;
        settle();
        expectWordedAndWhole(question, "the question", {});
        // Rejecting answers that the build should not stop.
        qobject_cast<QDialog*>(question)->reject();
    });
    // Rejected, the question returns false; `asked` shows the check ran inside the dialog at all.
    EXPECT_FALSE(askToStopTheBuild(window));
    EXPECT_TRUE(asked);
}
