// The window for people who do not see colours well, use a dark theme, a screen reader or only
// the keyboard: state colours that keep their contrast, accessible names, and Tab in reading order.

#include "DarkPalette.h"
#include "Sandbox.h"
#include "WindowFixture.h"

#include "launch/PlayMessages.h"
#include "pipeline/BuildMessages.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/StatusLabel.h"
#include "ui/widgets/Style.h"
#include "ui/window/BottomRow.h"
#include "ui/window/BuildSection.h"
#include "ui/window/GameSection.h"
#include "ui/window/Header.h"
#include "ui/window/ToolsWarning.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

// This is the smallest contrast ratio accepted for state texts and symbols. contrastRatio ranges
// from 1 for a colour on itself to 21 for black on white, as AreChosenPerPalette checks.
constexpr double readable = 4.5;

// These are the state tints that every contrast check goes through.
const style::Tint tints[] = {style::Tint::green, style::Tint::red, style::Tint::orange};

// nameOf is used only in failure messages; the "?" after the switch covers a value outside the
// listed enumerators.
const char* nameOf(style::Tint tint) {
    switch (tint) {
    case style::Tint::green:
        return "green";
    case style::Tint::red:
        return "red";
    case style::Tint::orange:
        return "orange";
    }
    return "?";
}

// Roles of what a person acts on or reads a state from.
bool isControlOrStatus(QAccessible::Role role) {
    // An element whose role is not listed here is not required to have a name in
    // EveryControlAndStatusHasAName.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::ProgressBar:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::Grouping:
    case QAccessible::Animation:
        return true;
    default:
        return false;
    }
}

// Calls `visit` for every shown element of the accessibility tree under `root`.
void forEachShown(QAccessibleInterface* root,
                  const std::function<void(QAccessibleInterface*)>& visit) {
    // The walk is depth first, so visit sees a parent before its children. An invisible element is
    // skipped together with everything under it.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        visit(child);
        forEachShown(child, visit);
    }
}

// What a screen reader says an element is: its name, or, where the name is its value (a menu's
// chosen option), the name of the label that labels it.
QString spokenName(QAccessibleInterface* element) {
    // Only the first label relation is used; when it names no element, the element's own name is
    // taken.
    const auto labels = element->relations(QAccessible::Label);
    if (!labels.isEmpty() && labels.front().first != nullptr) {
        return labels.front().first->text(QAccessible::Name);
    }
    return element->text(QAccessible::Name);
}

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface yields the text (none), which then shows up in a
    // failed comparison.
    return element == nullptr ? QStringLiteral("(none)") : spokenName(element);
}

} // namespace

TEST(StateColours, KeepTheirContrastOnLightAndDarkWindows) {
    const QColor backgrounds[] = {
        QColor(0xEF, 0xEF, 0xEF), // Fusion's light window
        QColor(0xFF, 0xFF, 0xFF), QColor(0xFA, 0xFA, 0xFA), QColor(0xD6, 0xD2, 0xD0),
        QColor(0x24, 0x24, 0x24),                           // GNOME's dark window
        QColor(0x20, 0x23, 0x26), QColor(0x31, 0x36, 0x3B), // KDE's dark windows
        QColor(0x00, 0x00, 0x00), QColor(0x77, 0x77, 0x77), QColor(0x80, 0x80, 0x80),
        QColor(0x76, 0x00, 0x00), QColor(0x00, 0x30, 0x80)};
    // Every tint is checked on every background: 12 backgrounds times 3 tints gives 36 checks.
    for (const QColor& background : backgrounds) {
        for (const style::Tint tint : tints) {
            EXPECT_GE(style::contrastRatio(style::colourOn(tint, background), background), readable)
                << nameOf(tint) << " on " << background.name().toStdString();
        }
    }
}

TEST(StateColours, AreChosenPerPalette) {
    for (const style::Tint tint : tints) {
        // The same tint must come out lighter on the dark background than on the light one, so
        // colourOn picks a shade per background rather than one fixed colour.
        const QColor onLight = style::colourOn(tint, QColor(0xEF, 0xEF, 0xEF));
        const QColor onDark = style::colourOn(tint, QColor(0x24, 0x24, 0x24));
        EXPECT_GT(onDark.lightnessF(), onLight.lightnessF()) << nameOf(tint);
    }
    // The two ends of the scale do not depend on argument order: 21 for black and white either
    // way, and 1 for a colour on itself.
    EXPECT_DOUBLE_EQ(style::contrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(style::contrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(style::contrastRatio(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)), 1.0);
}

class AccessibilityTest : public WindowFixture {
  protected:
    void TearDown() override {
        WindowFixture::TearDown();
        // The palette is application-wide, so a test that switched to the dark palette would
        // otherwise leave it set for the next test.
        QApplication::setPalette(QPalette());
    }

    // The coloured texts and symbols the window shows now, against the window's own background.
    static void expectReadable(LauncherWindow* window, const std::string& state) {
        // The background is read from the window itself, so a palette switch reaches the checks
        // through the window.
        const QColor background = window->palette().color(QPalette::Window);
        const auto check = [&](const QColor& ink, const std::string& what) {
            EXPECT_GE(style::contrastRatio(ink, background), readable)
                << state << ", " << what << ": " << ink.name().toStdString() << " on "
                << background.name().toStdString();
        };
        for (StatusLabel* status :
             {window->gameSection()->status(), window->buildSection()->status()}) {
            // A status without a tint has no state colour to check, so its title is skipped.
            if (status->look().tint) {
                check(status->titleView()->palette().color(QPalette::WindowText),
                      status->look().title.toStdString());
            }
            // isVisibleTo(window) asks whether the symbol would show along with the window, so a
            // hidden symbol is not checked.
            if (status->symbolView()->isVisibleTo(window)) {
                check(inkOf(status->symbolView()->pixmap()), "its symbol");
            }
        }
        if (window->bottomRow()->lastExitView()->isVisibleTo(window)) {
            check(window->bottomRow()->lastExitView()->palette().color(QPalette::WindowText),
                  "last exit");
        }
        for (const QLabel* label : window->toolsWarning()->findChildren<QLabel*>()) {
            // Only labels that carry a pixmap are checked, and only while the tools warning itself
            // would show.
            if (!label->pixmap().isNull() && window->toolsWarning()->isVisibleTo(window)) {
                check(inkOf(label->pixmap()), "tools warning symbol");
            }
        }
    }

    // Every state's text and symbol against the window's own background.
    void expectReadableStates(LauncherWindow* window) {
        const std::string game = steamFolder() + "/x.app/Contents";
        const struct {
            GameState game;
            BuildState build;
        } states[] = {
            {GameState::missing, BuildState::outdated()},
            {GameState::unsupported, BuildState::failed(messages::buildFailed())},
            {GameState::ok, BuildState::built()},
        };
        // The three pairs cover each game state once and the outdated, failed and built builds.
        // Each pair also sets a stopped game that exited with 1, so the last-exit label has a text
        // to check.
        for (const auto& state : states) {
            ModelTestAccess::setGame(model(), game, state.game);
            ModelTestAccess::setBuild(model(), state.build);
            ModelTestAccess::setRunning(model(), false, messages::gameQuit(1));
            settle();
            expectReadable(window, gameStateText(state.game) + ", " + buildStateText(state.build));
        }
    }

    // The accessible names of the controls that Tab reaches, from the first one on.
    static std::vector<std::string> tabOrder(LauncherWindow* window) {
        // The window must be active for key clicks to move focus. Clearing any focus first makes
        // the first Tab land on the first control in the chain.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        QTest::keyClick(window, Qt::Key_Tab);
        std::vector<std::string> names;
        QWidget* first = QApplication::focusWidget();
        // The walk stops when focus comes back to the first control, when no widget holds focus,
        // or after 40 names. This way a chain that never cycles back cannot loop forever.
        for (QWidget* focused = first; focused != nullptr && names.size() < 40;) {
            names.push_back(accessibleName(focused).toStdString());
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
            if (focused == first) {
                break;
            }
        }
        return names;
    }
};

TEST_F(AccessibilityTest, StatesKeepTheirContrastUnderTheDefaultAndADarkPalette) {
    setCompilerOnPath(false);
    // Each call to open builds a new window, so the second round checks a window made under the
    // dark palette. The next test checks one window that lives through the switch.
    expectReadableStates(open());
    QApplication::setPalette(darkPalette());
    expectReadableStates(open());
}

TEST_F(AccessibilityTest, StatesFollowTheDesktopSwitchingToADarkPaletteAndBack) {
    setCompilerOnPath(false);
    LauncherWindow* window = open();
    ModelTestAccess::setGame(model(), steamFolder() + "/x.app/Contents", GameState::missing);
    ModelTestAccess::setBuild(model(), BuildState::failed(messages::buildFailed()));
    ModelTestAccess::setRunning(model(), false, messages::gameQuit(1));
    settle();
    // The dark palette comes first and then the default one, so the second round checks the way
    // back.
    for (const QPalette& palette : {darkPalette(), QPalette()}) {
        QApplication::setPalette(palette);
        settle();
        expectReadable(window, "after the switch to " +
                                   window->palette().color(QPalette::Window).name().toStdString());
        // After each switch, the version text must take the PlaceholderText colour of the palette
        // now in use.
        EXPECT_EQ(window->header()->versionView()->palette().color(QPalette::WindowText),
                  palette.color(QPalette::PlaceholderText))
            << "secondary text follows the palette too";
    }
}

TEST_F(AccessibilityTest, EveryControlAndStatusHasAName) {
    setCompilerOnPath(false);
    LauncherWindow* window = open();
    ModelTestAccess::setGame(model(), steamFolder() + "/x.app/Contents", GameState::missing);
    ModelTestAccess::setBuild(model(), BuildState::building());
    ModelTestAccess::setStep(model(), "Compiling", 0.5);
    ModelTestAccess::setRunning(model(), false, messages::gameQuit(1));
    // Opening the build log puts its controls into the accessibility tree before the walk.
    window->buildSection()->logDisclosure()->click();
    settle();

    int named = 0;
    forEachShown(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* element) {
        if (!isControlOrStatus(element->role())) {
            return;
        }
        EXPECT_FALSE(spokenName(element).isEmpty())
            << "role " << element->role() << " of "
            << (element->object() ? element->object()->metaObject()->className() : "?");
        ++named;
    });
    // The count includes only elements whose role is checked, so a walk that stopped near the top
    // would stay at 20 or below.
    EXPECT_GT(named, 20) << "the tree reaches the window's controls";

    // The status's name joins its title and its message with a colon, while its symbol alone is
    // named by the title.
    EXPECT_EQ(accessibleName(window->gameSection()->status()).toStdString(),
              "Unknown: Not found. Install it with Steam, or choose it.");
    EXPECT_EQ(accessibleName(window->gameSection()->status()->symbolView()).toStdString(),
              "Unknown");
    // While building, the status is named by the current step text set by setStep, followed by an
    // ellipsis.
    EXPECT_EQ(accessibleName(window->buildSection()->status()).toStdString(), "Compiling\u2026");
    EXPECT_EQ(accessibleName(window->toolsWarning()).toStdString(), "Building needs a C compiler.");

    const struct {
        BuildState build;
        const char* name;
    } builds[] = {
        {BuildState::built(), "OK: Ready"},
        {BuildState::failed(Message::verbatim("line one\nline two\nline three\nline four")),
         "Error: line one\nline two\nline three\nline four"},
    };
    // The name holds the whole four-line message, line breaks included, for both a finished and a
    // failed build.
    for (const auto& c : builds) {
        ModelTestAccess::setBuild(model(), c.build);
        settle();
        EXPECT_EQ(accessibleName(window->buildSection()->status()).toStdString(), c.name)
            << "the whole message, also where the row cuts it";
    }
}

TEST_F(AccessibilityTest, TabMovesThroughTheControlsInReadingOrder) {
    setCompilerOnPath(false);
    installDemoGame();
    writeFile(home() + "/.local/state/TarnveilRecomp/game.log", "played\n");
    LauncherWindow* window = open();
    ModelTestAccess::setBuild(model(), BuildState::built());
    settle();
    const std::vector<std::string> settings = {"Renderer",
                                               "Display",
                                               "Upscaling",
                                               "Fill screens narrower than 16:9 (no letterbox)",
                                               "Turn off vertical sync",
                                               "Test profile (separate saves)",
                                               "Extra environment",
                                               "Game Log",
                                               "Play"};
    // With tools missing, Install… and Check Again are reached first, and no build button appears
    // among the stops.
    std::vector<std::string> expected = {"Install\u2026", "Check Again", "Choose\u2026",
                                         "Add to Steam", "Build log"};
    expected.insert(expected.end(), settings.begin(), settings.end());
    EXPECT_EQ(tabOrder(window), expected) << "tools missing: the build button is disabled";

    model().setToolsInstalled(true);
    window->buildSection()->logDisclosure()->click();
    settle();
    // With tools installed, Install… and Check Again are gone, the build button reads Rebuild for
    // a built game, and with the log open Build log is reached twice.
    expected = {"Choose\u2026", "Add to Steam", "Rebuild", "Build log", "Build log"};
    expected.insert(expected.end(), settings.begin(), settings.end());
    EXPECT_EQ(tabOrder(window), expected) << "tools present, the log open";

    // A failed build with a long message, after a game that quit: the status and the exit text
    // are read, not reached, and the whole message is behind the details; Play is disabled.
    ModelTestAccess::setBuild(model(), BuildState::failed(Message::verbatim(
                                           "line one\nline two\nline three\nline four")));
    ModelTestAccess::setRunning(model(), false, messages::gameQuit(1));
    settle();
    expected = {"Choose\u2026", "Build", "Details", "Build log", "Build log"};
    // settings.end() - 1 leaves out Play, the last setting. The failed build shows Build and then
    // Details instead of Rebuild.
    expected.insert(expected.end(), settings.begin(), settings.end() - 1);
    EXPECT_EQ(tabOrder(window), expected) << "a failed build, the log open";
}
