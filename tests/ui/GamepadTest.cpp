// The launcher's window driven as a game controller drives it: a virtual gamepad plugged in and
// out through SDL while the real window is open, its d-pad, stick and buttons read by the
// window's own controller support.

#include "DarkPalette.h"
#include "VirtualController.h"
#include "WindowFixture.h"

#include "core/SettingKeys.h"
#include "ui/controller/ControllerSupport.h"
#include "ui/widgets/ReasonNote.h"
#include "ui/widgets/StateColours.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildLogView.h"
#include "ui/window/BuildSection.h"
#include "ui/window/GameSection.h"
#include "ui/window/SettingsSection.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Serves the event loop for `duration`, and at least once after it: a poll that fell due while
// the machine was busy elsewhere still runs.
void serveFor(std::chrono::milliseconds duration) {
    QElapsedTimer clock;
    clock.start();
    // processEvents with a 5 ms limit returns once the queue is empty or the time is spent, so
    // this loop spins and checks the real clock between slices; being a do-while, even a 0 ms call
    // serves once.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (clock.elapsed() < duration.count());
}

// Long enough for several polls while a controller is attached, far shorter than a repeat.
constexpr auto afewPolls = 4 * Gamepads::attachedPoll;

// The controls the focus visits from the focused one on, in the order Tab takes it there
// (the keyboard's key to the focused control), until it is back.
std::vector<QWidget*> tabOrder(Qt::Key key) {
    // The walk starts with the focused control, so order[0] is where it began and order[i % size]
    // is where the i-th press lands; the focus coming back to it ends the walk without adding it
    // twice.
    std::vector<QWidget*> order{QApplication::focusWidget()};
    // A hundred presses bound a focus chain that never returns to its start; the failure below
    // then reports it instead of the test looping on.
    for (int step = 0; step < 100; ++step) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key at once to whatever holds the focus now, so the focus can be
        // read straight after it.
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        if (QApplication::focusWidget() == order.front()) {
            return order;
        }
        order.push_back(QApplication::focusWidget());
    }
    ADD_FAILURE() << "the focus never came back";
    return order;
}

} // namespace

class GamepadTest : public WindowFixture {
  protected:
    // The window open and active, with the launcher's controller support, as a windowed start
    // has them.
    LauncherWindow* openDriven() {
        LauncherWindow* window = open();
        // Activated because a controller reaches only the active window, as
        // AControllerDoesNotReachAWindowThatIsNotActive checks.
        window->activateWindow();
        // Made once the window is open and kept by the fixture, so tests can ask it whether a pad
        // is attached and for its focus ring; TearDown ends it before the pads.
        controllers_ = std::make_unique<ControllerSupport>();
        settle();
        return window;
    }

    // Plugs a gamepad in and waits until the window has seen it.
    VirtualController& plugIn() {
        // The vector holds pointers, so the controller a returned reference names stays where it
        // is when later pads make the vector grow.
        pads_.push_back(std::make_unique<VirtualController>());
        // Waits at most 5 s; with a pad already attached this holds at once, so a second pad is
        // not waited for.
        serveUntil([this] { return controllers_->attached(); }, 5s);
        return *pads_.back();
    }

    // Serves the event loop until the window's poll has read the controller as it was last set
    // (on a busy machine polls come late, and a press let go before one is never seen), and a
    // few polls more for what that does to arrive.
    void polled(const VirtualController& pad) {
        // First the poll that reads the state last set, then a few more, so what it caused (a
        // focus move, a click) has reached the widgets.
        serveUntil([&] { return pad.polled(); }, 5s);
        serveFor(afewPolls);
    }

    // A button pressed, held until the window has seen it, and let go.
    void press(VirtualController& pad, SDL_GameControllerButton button) {
        pad.setButton(button, true);
        polled(pad);
        // The release is waited for too, so the pad is idle again before the next step and two
        // presses in a row read as two, not as one held.
        pad.setButton(button, false);
        polled(pad);
    }

    // The stick pushed until the window has seen it, and let go.
    void push(VirtualController& pad, int x, int y) {
        pad.setStick(x, y);
        polled(pad);
        // Back at the centre and seen there, so a following push starts from rest instead of
        // continuing a held one.
        pad.setStick(0, 0);
        polled(pad);
    }

    // The controller support goes before the pads it polls, and both before the base fixture's
    // teardown.
    void TearDown() override {
        controllers_.reset();
        pads_.clear();
        WindowFixture::TearDown();
    }

    // Empty until openDriven; a test that plugs in rounds resets it itself.
    std::unique_ptr<ControllerSupport> controllers_;
    // Every pad plugged in through plugIn, kept until TearDown or until a test clears the list.
    std::vector<std::unique_ptr<VirtualController>> pads_;
};

TEST_F(GamepadTest, TheDpadAndTheStickMoveTheFocusInTabOrder) {
    LauncherWindow* window = openDriven();
    // The log is opened first, so its disclosure and view are in the focus chain the checks below
    // walk.
    window->buildSection()->logDisclosure()->click();
    settle();
    VirtualController& pad = plugIn();
    QWidget* start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr) << "a control has the focus once a controller is there";
    // Both orders are read with the keyboard, and each walk ends with the focus back on start,
    // which the loop over ways relies on.
    const std::vector<QWidget*> forward = tabOrder(Qt::Key_Tab);
    const std::vector<QWidget*> backward = tabOrder(Qt::Key_Backtab);
    // Each of these must be in the forward chain, so the pad can reach it.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             window->buildSection()->logDisclosure(), window->buildSection()->logView(),
             window->settingsSection()->rendererMenu(), window->settingsSection()->testProfileBox(),
             window->settingsSection()->extraEnvironmentField()}) {
        EXPECT_NE(std::find(forward.begin(), forward.end(), control), forward.end())
            << control->accessibleName().toStdString();
    }

    // Each way refers to one of the two orders above, which outlive the array; the stick at 9000,
    // -32768 counts as up, a diagonal being the axis pushed further.
    const struct {
        const char* name;
        std::function<void()> step;
        const std::vector<QWidget*>& order;
    } ways[] = {
        {"d-pad down", [&] { press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN); }, forward},
        {"d-pad right", [&] { press(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT); }, forward},
        {"d-pad up", [&] { press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP); }, backward},
        {"d-pad left", [&] { press(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT); }, backward},
        {"stick down", [&] { push(pad, 0, 30000); }, forward},
        {"stick up and a little to the right", [&] { push(pad, 9000, -32768); }, backward},
    };
    // Each way takes exactly size steps, so its last step expects order[size % size], the start,
    // and the next way begins where the assert says; with 7 controls, step 7 expects order[0].
    for (const auto& way : ways) {
        ASSERT_EQ(QApplication::focusWidget(), start) << way.name;
        for (std::size_t i = 1; i <= way.order.size(); ++i) {
            way.step();
            EXPECT_EQ(QApplication::focusWidget(), way.order[i % way.order.size()])
                << way.name << ", step " << i;
        }
    }
}

TEST_F(GamepadTest, AHeldDirectionRepeatsAndAStickInsideTheDeadZoneStaysPut) {
    openDriven();
    VirtualController& pad = plugIn();
    const std::vector<QWidget*> forward = tabOrder(Qt::Key_Tab);
    // Counts the steps forward the focus took while the direction was held: positions are indices
    // in forward, taken modulo its size, so with 10 controls a move from index 8 to index 1 counts
    // (1 - 8 + 10) % 10 = 3.
    const auto stepsWhile = [&](const std::function<void()>& hold,
                                const std::function<void()>& letGo,
                                std::chrono::milliseconds duration) {
        QWidget* before = QApplication::focusWidget();
        hold();
        // Timing starts only once a poll has seen the hold, so the duration runs from when the
        // window knew of it.
        polled(pad);
        serveFor(duration);
        letGo();
        polled(pad);
        QWidget* after = QApplication::focusWidget();
        const auto from = std::find(forward.begin(), forward.end(), before) - forward.begin();
        const auto to = std::find(forward.begin(), forward.end(), after) - forward.begin();
        return (to - from + static_cast<long>(forward.size())) % static_cast<long>(forward.size());
    };
    const auto holdDpad = [&] { pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); };
    const auto releaseDpad = [&] { pad.setButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false); };
    // With no wait between hold and release the hold is still polled, so the window takes exactly
    // its first step.
    EXPECT_EQ(stepsWhile(holdDpad, releaseDpad, 0ms), 1) << "a short press is one step";
    // Held past the delay for some intervals (fewer steps when the machine is busy, never one).
    const auto longHold = HeldDirection::repeatDelay + 3 * HeldDirection::repeatInterval;
    EXPECT_GT(stepsWhile(holdDpad, releaseDpad, longHold), 1) << "a held press repeats";
    const auto releaseStick = [&] { pad.setStick(0, 0); };
    EXPECT_GT(stepsWhile([&] { pad.setStick(0, 32767); }, releaseStick, longHold), 1)
        << "a held stick repeats";
    // Each rest lies short of the push the stick needs, so even held past the repeat delay it
    // never moves the focus; the diagonal counts as 11000, its further axis, not as its length.
    for (const auto& [x, y] :
         {std::pair{0, 12000}, std::pair{-12000, 0}, std::pair{11000, 11000}}) {
        EXPECT_EQ(stepsWhile([&] { pad.setStick(x, y); }, releaseStick, longHold), 0)
            << "a stick resting at " << x << ", " << y;
    }
}

TEST_F(GamepadTest, APressesTheFocusedBuildAndPlayButtons) {
    // Installed so that Play has a game to start.
    installDemoGame();
    LauncherWindow* window = openDriven();
    ModelTestAccess::setBuild(model(), BuildState::built());
    settle();
    VirtualController& pad = plugIn();
    QPushButton* play = window->bottomRow()->playButton();
    QPushButton* build = window->buildSection()->buildButton();
    int plays = 0;
    // Counts clicks on Play, to show that A reaches only the focused button.
    QObject::connect(play, &QPushButton::clicked, play, [&] { ++plays; });
    int builds = 0;
    bool started = false;
    // Connected after the window's own handler, so it sees what the press did.
    QObject::connect(build, &QPushButton::clicked, build, [&] {
        ++builds;
        started = model().build().is(BuildState::Kind::building);
    });

    // Up walks the focus back until it reaches Play, bounded at 40 presses so a missing control
    // fails the assert below instead of looping.
    for (int step = 0; step < 40 && QApplication::focusWidget() != play; ++step) {
        press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    }
    ASSERT_EQ(QApplication::focusWidget(), play);
    press(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(plays, 1);
    // Waited out because the Build button is disabled while the game runs, as
    // BuildButtonFollowsItsRuleInOrder shows.
    serveUntil([&] { return !model().running(); });

    for (int step = 0; step < 40 && QApplication::focusWidget() != build; ++step) {
        press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    }
    ASSERT_EQ(QApplication::focusWidget(), build);
    ASSERT_TRUE(build->isEnabled());
    press(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(plays, 1) << "A presses the focused button, not the default one";
    EXPECT_TRUE(started);
    // The build A started is stopped and waited out, so the test leaves none running.
    model().stopBuild();
    serveUntil([&] { return !model().build().is(BuildState::Kind::building); });
}

TEST_F(GamepadTest, BFoldsTheLogAwayAndClosesTheStopBuildQuestion) {
    LauncherWindow* window = openDriven();
    VirtualController& pad = plugIn();
    BuildSection* build = window->buildSection();
    build->logDisclosure()->click();
    settle();
    // The focus is put on the log view, which B's folding hides; the window must move the focus to
    // the disclosure.
    build->logView()->setFocus();
    ASSERT_TRUE(window->showLog());
    press(pad, SDL_CONTROLLER_BUTTON_B);
    settle();
    EXPECT_FALSE(window->showLog());
    EXPECT_FALSE(shown(build->logView()));
    EXPECT_EQ(QApplication::focusWidget(), build->logDisclosure())
        << "the focus stays where the log can be opened again";
    press(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(window->showLog()) << "B with nothing to close does nothing";

    // Closing the window while a build runs asks first; B answers "Keep the Window".
    ModelTestAccess::setBuild(model(), BuildState::building());
    settle();
    bool asked = false;
    // Runs once an event loop turns, which is inside close() while it asks; there it waits for the
    // modal box, notes whether it is a QMessageBox, and answers with B.
    QTimer::singleShot(0, window, [&] {
        serveUntil([] { return QApplication::activeModalWidget() != nullptr; });
        asked = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        press(pad, SDL_CONTROLLER_BUTTON_B);
    });
    // close() returns false because B kept the window.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(asked);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());
    // Back to not built, so the window can close at teardown without asking.
    ModelTestAccess::setBuild(model(), BuildState::notBuilt());
}

TEST_F(GamepadTest, TheFocusRingShowsWhileAControllerIsPluggedInOnLightAndDarkWindows) {
    for (const bool dark : {false, true}) {
        // The palette before this round, put back at its end so the dark palette does not carry
        // over.
        const QPalette before = QApplication::palette();
        if (dark) {
            QApplication::setPalette(darkPalette());
        }
        LauncherWindow* window = openDriven();
        window->buildSection()->logDisclosure()->click();
        settle();
        // Without a pad there is no ring.
        EXPECT_EQ(controllers_->focusRing().frame(), nullptr);

        VirtualController& pad = plugIn();
        // One press, so the ring is drawn around a control the pad moved to.
        press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QWidget* focused = QApplication::focusWidget();
        QWidget* ring = controllers_->focusRing().frame();
        ASSERT_NE(ring, nullptr) << "dark " << dark;
        const QRect around(ring->mapTo(window, QPoint(0, 0)), ring->size());
        const QRect control(focused->mapTo(window, QPoint(0, 0)), focused->size());
        EXPECT_TRUE(around.contains(control)) << "dark " << dark;
        // Shrunk by 8 px on each side the ring no longer holds the control, so on at least one
        // side the ring lies within 8 px of it.
        EXPECT_FALSE(around.adjusted(8, 8, -8, -8).contains(control)) << "close around it";
        // The ring's ink must reach a contrast ratio of 3 against the window colour in both
        // palettes.
        const QColor ink = inkOf(ring->grab());
        EXPECT_GE(style::contrastRatio(ink, window->palette().color(QPalette::Window)), 3.0)
            << "dark " << dark << ": " << ink.name().toStdString();

        pads_.back()->unplug();
        serveUntil([this] { return !controllers_->attached(); }, 5s);
        EXPECT_EQ(controllers_->focusRing().frame(), nullptr) << "dark " << dark;
        // Ended within the round, since the next round's openDriven makes a new controller support
        // and plugIn a new pad.
        controllers_.reset();
        pads_.clear();
        QApplication::setPalette(before);
    }
}

// A controller cannot hover, and its focus never lands on a disabled control: while one is
// attached, why each disabled control cannot be used shows beside it.
TEST_F(GamepadTest, WhileAControllerIsAttachedDisabledControlsShowWhy) {
    LauncherWindow* window = openDriven();
    // An unsupported game leaves Build and Play disabled, each with its reason.
    ModelTestAccess::setGame(model(), "/games/Tarnveil.app/Contents", GameState::unsupported);
    settle();
    const ReasonNote* build = window->buildSection()->buildReason();
    const ReasonNote* play = window->bottomRow()->playReason();
    ASSERT_FALSE(window->bottomRow()->playButton()->isEnabled());
    EXPECT_FALSE(shown(build)) << "without a controller the tooltip tells it";
    EXPECT_FALSE(shown(play));

    plugIn();
    EXPECT_TRUE(shown(build));
    EXPECT_EQ(build->text().toStdString(), "This copy of the game is not supported");
    EXPECT_TRUE(shown(play));
    EXPECT_EQ(play->text().toStdString(), "The game is not built yet");
    const ReasonNote* steam = window->gameSection()->addToSteamReason();
    EXPECT_TRUE(shown(steam));
    // Each note must lie inside the window and be at least as tall as its wrapped text needs at
    // its width, so none is clipped.
    for (const ReasonNote* note : {build, play, steam}) {
        const QRect place(note->mapTo(window, QPoint(0, 0)), note->size());
        EXPECT_TRUE(window->rect().contains(place)) << note->text().toStdString();
        EXPECT_GE(note->height(), note->heightForWidth(note->width()))
            << note->text().toStdString() << ": whole";
    }

    // Once built, Play can be used and its note goes; Build still cannot, the game being
    // unsupported, and keeps its note.
    ModelTestAccess::setBuild(model(), BuildState::built());
    settle();
    ASSERT_TRUE(window->bottomRow()->playButton()->isEnabled());
    EXPECT_FALSE(shown(play)) << "a control that can be used has nothing to say";
    EXPECT_TRUE(shown(build));

    // Unplugged, the notes hide and the tooltips tell the reasons again.
    pads_.back()->unplug();
    serveUntil([this] { return !controllers_->attached(); }, 5s);
    EXPECT_FALSE(shown(build));
}

TEST_F(GamepadTest, ControllersPluggedInAndOutWhileTheWindowIsOpenJustWork) {
    LauncherWindow* window = openDriven();
    // A picture of the window before, compared after two idle polls to show that polling without a
    // pad changes nothing drawn.
    const QImage unchanged = window->grab().toImage();
    serveFor(2 * Gamepads::idlePoll);
    EXPECT_FALSE(controllers_->attached());
    EXPECT_EQ(window->grab().toImage(), unchanged) << "without a controller nothing changes";

    // Two rounds, so plugging in works again after every pad has gone.
    for (int round = 1; round <= 2; ++round) {
        VirtualController& first = plugIn();
        QWidget* before = QApplication::focusWidget();
        press(first, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_NE(QApplication::focusWidget(), before) << "round " << round;

        // The second goes in while the first is attached, so plugIn returns at once; the first
        // then leaves and the second must still move the focus.
        VirtualController& second = plugIn();
        first.unplug();
        serveFor(afewPolls);
        EXPECT_TRUE(controllers_->attached()) << "round " << round << ": one is left";
        before = QApplication::focusWidget();
        press(second, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_NE(QApplication::focusWidget(), before) << "round " << round;

        second.unplug();
        serveUntil([this] { return !controllers_->attached(); }, 5s);
        // Both pads are unplugged; clearing the list lets the next round start with none.
        pads_.clear();
    }
}

TEST_F(GamepadTest, AControllerDoesNotReachAWindowThatIsNotActive) {
    LauncherWindow* window = openDriven();
    VirtualController& pad = plugIn();
    QToolButton* disclosure = window->buildSection()->logDisclosure();
    disclosure->setFocus();
    // With no active window QApplication::focusWidget is null, so the focus is read from the
    // window itself below.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    // A would open the log through the focused disclosure and down would move the focus; neither
    // may happen.
    press(pad, SDL_CONTROLLER_BUTTON_A);
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_FALSE(window->showLog());
    EXPECT_EQ(window->focusWidget(), disclosure);
}

TEST_F(GamepadTest, AMenuOpensWithAAndItsListIsWalkedWithTheDpad) {
    LauncherWindow* window = openDriven();
    VirtualController& pad = plugIn();
    QComboBox* renderer = window->settingsSection()->rendererMenu();
    // The choice before, to show that closing the list with B keeps it.
    const QString first = renderer->currentText();
    renderer->setFocus();
    press(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "A opens the menu's list";
    // While the list is open the ring is hidden.
    EXPECT_EQ(controllers_->focusRing().frame(), nullptr) << "the list shows its own choice";
    // One step down in the list, then B closes it without taking that item.
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "B closes the list";
    EXPECT_EQ(renderer->currentText(), first) << "and leaves the choice as it was";
    EXPECT_EQ(QApplication::focusWidget(), renderer);

    press(pad, SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // Down then A takes the item below the one the list opened on, index 1 here, and it is saved
    // as the renderer setting.
    press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(pad, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "A chooses";
    EXPECT_EQ(renderer->currentIndex(), 1);
    EXPECT_EQ(model().settings().read(settingKeys::renderer), Renderer::gl);
    // Closing the list brings the ring back onto the menu.
    EXPECT_NE(controllers_->focusRing().frame(), nullptr) << "back on the menu";
}
