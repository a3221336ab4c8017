// A control that cannot be used says why, in the window's language: its tooltip for the mouse,
// its accessible description for a screen reader. A control that can be used carries no reason.

#include "DesktopLanguage.h"
#include "WindowFixture.h"

#include "Sandbox.h"

#include "ui/window/BottomRow.h"
#include "ui/window/BuildSection.h"
#include "ui/window/GameSection.h"

#include <QPushButton>

#include <functional>
#include <string>

namespace {

// Game path handed to the model with each game state the cases enter.
const std::string game = "/games/Tarnveil Remastered/Tarnveil Remastered.app/Contents";

// A control of the window, by name.
struct Control {
    const char* name;
    // Finds the control in a given window, so a case can be checked in whichever window the test
    // opened.
    std::function<QPushButton*(LauncherWindow*)> in;
};

const Control build{"Build", [](LauncherWindow* w) { return w->buildSection()->buildButton(); }};
const Control play{"Play", [](LauncherWindow* w) { return w->bottomRow()->playButton(); }};
const Control addToSteam{"Add to Steam",
                         [](LauncherWindow* w) { return w->gameSection()->addToSteamButton(); }};
const Control gameLog{"Game Log",
                      [](LauncherWindow* w) { return w->bottomRow()->gameLogButton(); }};

// A state of the model, and a control that cannot be used in it with its reason in English and
// in German.
struct DisabledCase {
    const char* state;
    std::function<void(Model&)> enter;
    // Refers to one of the four namespace-scope controls above, which outlive every case.
    const Control& control;
    const char* english;
    const char* german;
};

// Also resets the build state and the running flag. All cases run in turn on one model, so a case
// never inherits them from the case before.
void enterGame(Model& model, GameState state) {
    model.setToolsInstalled(true);
    ModelTestAccess::setGame(model, game, state);
    ModelTestAccess::setBuild(model, BuildState::notBuilt());
    ModelTestAccess::setRunning(model, false, std::nullopt);
}

// Starts from a game in the ok state, then sets the build state and whether the game runs.
void enterBuild(Model& model, BuildState build, bool running) {
    enterGame(model, GameState::ok);
    ModelTestAccess::setBuild(model, std::move(build));
    ModelTestAccess::setRunning(model, running, std::nullopt);
}

// One state can disable several controls with different reasons. For example, "building" blocks
// Build as a running build, but Play as not built yet.
const DisabledCase disabledCases[] = {
    {"game missing", [](Model& m) { enterGame(m, GameState::missing); }, build,
     "The game was not found", "Das Spiel wurde nicht gefunden"},
    {"game being checked", [](Model& m) { enterGame(m, GameState::checking); }, build,
     "The game is still being checked", "Das Spiel wird noch geprüft"},
    {"game unsupported", [](Model& m) { enterGame(m, GameState::unsupported); }, build,
     "This copy of the game is not supported", "Diese Kopie des Spiels wird nicht unterstützt"},
    {"game unreadable", [](Model& m) { enterGame(m, GameState::unreadable); }, build,
     "The game could not be read", "Das Spiel konnte nicht gelesen werden"},
    {"tools missing",
     [](Model& m) {
         // Tools are cleared after enterGame, because enterGame marks them installed.
         enterGame(m, GameState::ok);
         m.setToolsInstalled(false);
     },
     build, "Building needs a C compiler", "Zum Erstellen wird ein C-Compiler benötigt"},
    {"building", [](Model& m) { enterBuild(m, BuildState::building(), false); }, build,
     "A build is running", "Ein Build läuft"},
    {"game running", [](Model& m) { enterBuild(m, BuildState::built(), true); }, build,
     "The game is running", "Das Spiel läuft"},
    {"not built", [](Model& m) { enterBuild(m, BuildState::notBuilt(), false); }, play,
     "The game is not built yet", "Das Spiel ist noch nicht erstellt"},
    {"building", [](Model& m) { enterBuild(m, BuildState::building(), false); }, play,
     "The game is not built yet", "Das Spiel ist noch nicht erstellt"},
    {"game running", [](Model& m) { enterBuild(m, BuildState::built(), true); }, play,
     "The game is running", "Das Spiel läuft"},
    {"outdated", [](Model& m) { enterBuild(m, BuildState::outdated(), false); }, addToSteam,
     "The game is not built yet", "Das Spiel ist noch nicht erstellt"},
    {"no game log yet", [](Model& m) { enterBuild(m, BuildState::built(), false); }, gameLog,
     "There is no game log yet; the game writes one when it runs",
     "Es gibt noch kein Spielprotokoll; das Spiel schreibt eines, wenn es läuft"},
};

} // namespace

class DisabledReasonsTest : public WindowFixture {
  protected:
    // Checks every case in the language installed now, its reasons `reason` of the case.
    void expectEveryReason(LauncherWindow* window,
                           const std::function<const char*(const DisabledCase&)>& reason) {
        // Cases run in order on one model and one window. settle lets the window catch up with
        // each state before its button is read.
        for (const DisabledCase& c : disabledCases) {
            c.enter(model());
            settle();
            const QPushButton* button = c.control.in(window);
            const std::string where = std::string(c.control.name) + ", " + c.state;
            EXPECT_FALSE(button->isEnabled()) << where;
            // The same reason must appear word for word as the tooltip and as the accessible
            // description.
            EXPECT_EQ(button->toolTip().toStdString(), reason(c)) << where;
            EXPECT_EQ(button->accessibleDescription().toStdString(), reason(c)) << where;
        }
    }
};

TEST_F(DisabledReasonsTest, EachDisabledControlSaysWhyInTheWindowsLanguage) {
    LauncherWindow* window = open();
    expectEveryReason(window, [](const DisabledCase& c) { return c.english; });
    // The German setting lives until the end of the test. The second pass expects the already open
    // window to show German reasons, and the assertion stops the test if no German translation was
    // installed.
    const DesktopLanguage desktop("de", "de_DE.UTF-8");
    ASSERT_EQ(desktop.translation(), "de");
    expectEveryReason(window, [](const DisabledCase& c) { return c.german; });
}

// From a state where each control says why, to one where each can be used: no reason stays.
TEST_F(DisabledReasonsTest, AControlThatCanBeUsedCarriesNoReason) {
    LauncherWindow* window = open();
    // A running build first gives the controls reasons, so the checks below see reasons removed,
    // not reasons never set.
    enterBuild(model(), BuildState::building(), true);
    settle();
    // A game log on disk is what the Game Log case needs; without one its button says there is no
    // log yet.
    writeFile(model().gameLog(), "game output\n");
    enterBuild(model(), BuildState::built(), false);
    settle();
    // Once the game is built and idle, each of the four controls must be enabled with an empty
    // tooltip and an empty description.
    for (const Control& control : {build, play, addToSteam, gameLog}) {
        const QPushButton* button = control.in(window);
        EXPECT_TRUE(button->isEnabled()) << control.name;
        EXPECT_EQ(button->toolTip(), QString()) << control.name;
        EXPECT_EQ(button->accessibleDescription(), QString()) << control.name;
    }
}
