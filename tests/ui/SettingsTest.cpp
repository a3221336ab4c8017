/*
 * Drives the launcher window's settings section the way a user, a screen reader or a second window
 * would, and checks both what the controls show and what reaches the settings file in the
 * fixture's home. Small helpers list a menu's options, pick one with arrow keys and find the form
 * label beside a field. Each test opens a window, changes something and calls settle() so pending
 * work runs. It then reads back through model().settings(), through a store of its own on a copy,
 * or as raw text via stored().
 */
#include "DesktopLanguage.h"
#include "WindowFixture.h"

#include "Sandbox.h"

#include "core/SettingKeys.h"
#include "ui/widgets/ClampedText.h"
#include "ui/widgets/Style.h"
#include "ui/window/SettingsSection.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Item texts in index order, so a comparison checks the order of the options as well as their
// titles.
QStringList optionTitles(const QComboBox* menu) {
    QStringList titles;
    for (int i = 0; i < menu->count(); ++i) {
        titles << menu->itemText(i);
    }
    return titles;
}

// Picks an option the way a user does with the keyboard.
void choose(QComboBox* menu, const QString& title) {
    // A title not in the menu fails here and returns from the helper, so the loop below never runs
    // toward index -1.
    const int target = menu->findText(title);
    ASSERT_GE(target, 0) << title.toStdString();
    menu->setFocus();
    // Each arrow press moves one option toward the target: from index 0 to target 2 takes two Down
    // presses.
    while (menu->currentIndex() != target) {
        QTest::keyClick(menu, menu->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
}

const QLabel* titleOf(const QWidget* field) {
    // The field's parent must lay its children out in a QFormLayout; the title is the label that
    // form pairs with the field.
    const auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    return qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(field)));
}

QString labelOf(const QWidget* field) {
    const QLabel* label = titleOf(field);
    // A field with no paired label gives an empty string.
    return label != nullptr ? label->text() : QString();
}

} // namespace

class SettingsTest : public WindowFixture {
  protected:
    // The file the settings are kept in, under the fixture's home folder.
    std::string settingsFile() const {
        return home() + "/.config/TarnveilRecomp/TarnveilRecomp.conf";
    }
    std::string stored() const { return readFile(settingsFile()); }
};

TEST_F(SettingsTest, ShowsTheDefaultsAndRefreshingWritesNothing) {
    LauncherWindow* window = open();
    SettingsSection* settings = window->settingsSection();
    EXPECT_EQ(labelOf(settings->rendererMenu()).toStdString(), "Renderer");
    EXPECT_EQ(labelOf(settings->displayMenu()).toStdString(), "Display");
    EXPECT_EQ(labelOf(settings->upscalingMenu()).toStdString(), "Upscaling");
    EXPECT_EQ(labelOf(settings->extraEnvironmentField()).toStdString(), "Extra environment");
    EXPECT_EQ(optionTitles(settings->rendererMenu()),
              (QStringList{QStringLiteral("Metal (recommended)"), QStringLiteral("OpenGL")}));
    EXPECT_EQ(optionTitles(settings->upscalingMenu()),
              (QStringList{QStringLiteral("MetalFX"), QStringLiteral("Bilinear")}));
    EXPECT_EQ(settings->rendererMenu()->currentText().toStdString(), "Metal (recommended)");
    EXPECT_EQ(settings->displayMenu()->currentText().toStdString(), "Main display");
    EXPECT_EQ(settings->upscalingMenu()->currentText().toStdString(), "MetalFX");
    EXPECT_TRUE(settings->upscalingMenu()->isEnabled());
    // Each check box with the text it must show; all start unchecked.
    struct Toggle {
        QCheckBox* box;
        const char* title;
    };
    for (const Toggle& toggle :
         {Toggle{settings->fillScreenBox(), "Fill screens narrower than 16:9 (no letterbox)"},
          Toggle{settings->noVsyncBox(), "Turn off vertical sync"},
          Toggle{settings->testProfileBox(), "Test profile (separate saves)"}}) {
        EXPECT_EQ(toggle.box->text().toStdString(), toggle.title);
        EXPECT_FALSE(toggle.box->isChecked());
    }
    EXPECT_EQ(settings->extraEnvironmentField()->text().toStdString(), "");
    EXPECT_EQ(settings->extraEnvironmentField()->placeholderText().toStdString(),
              "NAME=value \u2026");
    // The menus keep the width of their options; the text field takes the rest of its row.
    const QLineEdit* field = settings->extraEnvironmentField();
    // The field's right edge meets the section's right edge, while the renderer menu stops short
    // of it.
    EXPECT_EQ(field->x() + field->width(), settings->width());
    EXPECT_LT(settings->rendererMenu()->x() + settings->rendererMenu()->width(), settings->width());
    EXPECT_EQ(settings->footnote()->text().toStdString(),
              "Resolution, anti-aliasing and other game options are in the game\u2019s own "
              "Settings menu.");
    EXPECT_EQ(settings->footnote()->font(), style::captionFont());
    // The footnote is drawn in the caption font and the window's placeholder colour.
    EXPECT_EQ(settings->footnote()->palette().color(QPalette::WindowText),
              window->palette().color(QPalette::PlaceholderText));

    // Neither a refresh nor the tools becoming installed may write a setting: every key is looked
    // for in the raw file, so even a default written back would fail.
    window->refresh();
    model().setToolsInstalled(true);
    settle();
    const std::string file = stored();
    for (const char* key :
         {"renderer", "screen", "upscaler", "fillScreen", "noVsync", "testProfile", "extraEnv"}) {
        EXPECT_EQ(file.find(key), std::string::npos) << key << " in\n" << file;
    }
}

TEST_F(SettingsTest, ChoicesStoreTheirValuesAndUpscalingFollowsTheRenderer) {
    LauncherWindow* window = open();
    SettingsSection* settings = window->settingsSection();
    const SettingsStore& store = model().settings();

    choose(settings->rendererMenu(), QStringLiteral("OpenGL"));
    settle();
    // OpenGL is stored as gl, the value the file gets for it.
    EXPECT_EQ(store.read(settingKeys::renderer), Renderer::gl);
    EXPECT_NE(stored().find("renderer=gl\n"), std::string::npos);
    // OpenGL disables the upscaling menu and its title but leaves its choice showing, and no
    // upscaler key is written.
    EXPECT_FALSE(settings->upscalingMenu()->isEnabled());
    EXPECT_FALSE(titleOf(settings->upscalingMenu())->isEnabled());
    EXPECT_EQ(settings->upscalingMenu()->currentText().toStdString(), "MetalFX");
    EXPECT_EQ(stored().find("upscaler"), std::string::npos);

    choose(settings->rendererMenu(), QStringLiteral("Metal (recommended)"));
    settle();
    EXPECT_EQ(store.read(settingKeys::renderer), Renderer::metal);
    EXPECT_TRUE(settings->upscalingMenu()->isEnabled());
    EXPECT_TRUE(titleOf(settings->upscalingMenu())->isEnabled());

    choose(settings->upscalingMenu(), QStringLiteral("Bilinear"));
    settle();
    EXPECT_EQ(store.read(settingKeys::upscaler), Upscaler::bilinear);
    EXPECT_NE(stored().find("upscaler=bilinear\n"), std::string::npos);

    // Settings can be changed while a build runs and while the game runs.
    ModelTestAccess::setBuild(model(), BuildState::building());
    ModelTestAccess::setRunning(model(), true, std::nullopt);
    settle();
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             settings->rendererMenu(), settings->displayMenu(), settings->fillScreenBox(),
             settings->extraEnvironmentField()}) {
        EXPECT_TRUE(control->isEnabled());
    }
}

TEST_F(SettingsTest, TogglesAndTextAreStoredAsTheUserLeavesThem) {
    LauncherWindow* window = open();
    SettingsSection* settings = window->settingsSection();

    settings->noVsyncBox()->click();
    settings->testProfileBox()->click();
    // The second click returns testProfile to false, yet the key is still written as false below;
    // fillScreen, never touched, gets no key at all.
    settings->testProfileBox()->click();
    QLineEdit* field = settings->extraEnvironmentField();
    // Leading and doubled spaces, and the trailing one typed next, are stored as typed, not
    // trimmed.
    QTest::keyClicks(field, QStringLiteral(" A=1  B="));
    // A key event carrying é as its text puts a character outside ASCII into the field, which must
    // survive the round trip through the file.
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Eacute, QStringLiteral("\u00e9"),
                        Qt::NoModifier);
    QTest::keyClick(field, Qt::Key_Space);
    // What reached the file at once, before the event loop turns, read by a store of its own. It
    // reads a copy, since stores of one file in one process share what is not yet written.
    const std::string copy = home() + "/copy.conf";
    fs::copy_file(settingsFile(), copy);
    const SettingsStore fresh(copy);
    EXPECT_TRUE(fresh.read(settingKeys::noVsync));
    EXPECT_FALSE(fresh.read(settingKeys::testProfile));
    EXPECT_NE(stored().find("testProfile=false"), std::string::npos);
    EXPECT_EQ(stored().find("fillScreen"), std::string::npos);
    EXPECT_EQ(fresh.read(settingKeys::extraEnv), " A=1  B=\u00e9 ");
    settle();
    // Once pending events run, the controls still show what the user left them with.
    EXPECT_TRUE(settings->noVsyncBox()->isChecked());
    EXPECT_EQ(settings->extraEnvironmentField()->text().toStdString(), " A=1  B=\u00e9 ");
}

// A screen reader changes controls through the accessibility interface, which never "clicks"
// or "edits" them; what it changes is stored all the same.
TEST_F(SettingsTest, ChangesMadeThroughTheAccessibilityInterfaceAreStored) {
    LauncherWindow* window = open();
    SettingsSection* settings = window->settingsSection();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(settings->noVsyncBox());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->actionInterface(), nullptr);
    // The toggle action flips the box from unchecked to checked.
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QAccessibleInterface* field =
        QAccessible::queryAccessibleInterface(settings->extraEnvironmentField());
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->editableTextInterface(), nullptr);
    field->editableTextInterface()->insertText(0, QStringLiteral("DXVK_HUD=1"));
    // Replacing the first four characters, DXVK, with MANGO turns DXVK_HUD=1 into MANGO_HUD=1, the
    // value expected below.
    field->editableTextInterface()->replaceText(0, 4, QStringLiteral("MANGO"));
    settle();
    EXPECT_TRUE(settings->noVsyncBox()->isChecked());

    // What a new start reads.
    const std::string copy = home() + "/copy.conf";
    fs::copy_file(settingsFile(), copy);
    const SettingsStore fresh(copy);
    EXPECT_TRUE(fresh.read(settingKeys::noVsync));
    EXPECT_EQ(fresh.read(settingKeys::extraEnv), "MANGO_HUD=1");
}

TEST_F(SettingsTest, StoredValuesMatchingNoOptionShowNoSelectionAndStay) {
    // Values that match no option: Metal differs in case from what the renderer accepts, the
    // screen is not attached, and fsr is no upscaler offered.
    writeFile(settingsFile(), "[General]\nrenderer=Metal\nscreen=Unplugged Display\n"
                              "upscaler=fsr\n");
    LauncherWindow* window = open();
    SettingsSection* settings = window->settingsSection();
    settle();
    // With no matching option, each menu selects nothing rather than falling back to its first
    // option.
    EXPECT_EQ(settings->rendererMenu()->currentIndex(), -1);
    EXPECT_EQ(settings->displayMenu()->currentIndex(), -1);
    EXPECT_EQ(settings->upscalingMenu()->currentIndex(), -1);
    EXPECT_FALSE(settings->upscalingMenu()->isEnabled()) << "the renderer is not exactly metal";
    const SettingsStore& store = model().settings();
    // An unrecognised renderer or upscaler reads as nullopt, while the screen keeps any text it is
    // given.
    EXPECT_EQ(store.read(settingKeys::renderer), std::nullopt);
    EXPECT_EQ(store.read(settingKeys::screen), "Unplugged Display");
    EXPECT_EQ(store.read(settingKeys::upscaler), std::nullopt);
    // The unrecognised value is left in the file as it was.
    EXPECT_NE(stored().find("renderer=Metal\n"), std::string::npos);

    choose(settings->rendererMenu(), QStringLiteral("Metal (recommended)"));
    settle();
    EXPECT_EQ(store.read(settingKeys::renderer), Renderer::metal);
    EXPECT_TRUE(settings->upscalingMenu()->isEnabled());
    EXPECT_EQ(store.read(settingKeys::upscaler), std::nullopt);
    // Picking the renderer rewrites only its own key; the unknown upscaler stays in the file and
    // still reads as nullopt.
    EXPECT_NE(stored().find("upscaler=fsr\n"), std::string::npos);
}

TEST_F(SettingsTest, DisplayOptionsFollowTheAttachedScreens) {
    LauncherWindow* window = open();
    QComboBox* display = window->settingsSection()->displayMenu();
    // Main display comes first, then each screen's name in the order QGuiApplication lists them.
    QStringList expected{QStringLiteral("Main display")};
    for (const QScreen* screen : QGuiApplication::screens()) {
        expected << screen->name();
    }
    // One for Main display plus the three screens.
    ASSERT_EQ(expected.size(), 4) << "the test platform is configured with three named screens";
    EXPECT_EQ(optionTitles(display), expected);

    choose(display, expected[2]);
    settle();
    // A named screen is stored by its name.
    EXPECT_EQ(model().settings().read(settingKeys::screen), expected[2].toStdString());
    choose(display, QStringLiteral("Main display"));
    settle();
    // Main display is stored as an empty screen name; the key stays in the file rather than being
    // removed.
    EXPECT_EQ(model().settings().read(settingKeys::screen), "");
    EXPECT_NE(stored().find("screen="), std::string::npos);
}

TEST_F(SettingsTest, AChangeInOneWindowShowsInTheOther) {
    LauncherWindow* first = open();
    // A change saved from the first window reaches the second once settle() has run.
    LauncherWindow* second = application().openWindow();
    settle();
    choose(first->settingsSection()->rendererMenu(), QStringLiteral("OpenGL"));
    first->settingsSection()->fillScreenBox()->click();
    settle();
    EXPECT_EQ(second->settingsSection()->rendererMenu()->currentText().toStdString(), "OpenGL");
    EXPECT_FALSE(second->settingsSection()->upscalingMenu()->isEnabled());
    EXPECT_TRUE(second->settingsSection()->fillScreenBox()->isChecked());
}

// A change that cannot be saved is shown under the settings, in the window's language, until a
// change is saved again; the control shows what is saved, which the game is started with.
TEST_F(SettingsTest, AChangeThatCannotBeSavedIsShownUntilOneIsSaved) {
    const std::string folder = fs::path(settingsFile()).parent_path().string();
    // A plain file where the settings folder belongs makes creating that folder fail with EEXIST,
    // so the save fails.
    writeFile(folder, "a file where the settings' folder belongs");
    // The German desktop makes the message appear in German.
    const DesktopLanguage desktop("de", "C.UTF-8");
    LauncherWindow* window = open();
    SettingsSection* settings = window->settingsSection();

    settings->noVsyncBox()->click();
    settle();
    EXPECT_TRUE(shown(settings->problem()));
    EXPECT_EQ(settings->problem()->text().toStdString(),
              "Die Einstellungen konnten nicht gespeichert werden: " + systemError(EEXIST, folder));
    // The box goes back to unchecked, the value actually saved.
    EXPECT_FALSE(settings->noVsyncBox()->isChecked());

    // With the file gone the folder can be created, so the next change is saved and the message is
    // hidden.
    fs::remove(folder);
    settings->fillScreenBox()->click();
    settle();
    EXPECT_FALSE(shown(settings->problem()));
    EXPECT_TRUE(settings->fillScreenBox()->isChecked());
    EXPECT_NE(stored().find("fillScreen=true"), std::string::npos);
}
