// Renders the launcher window in its main states to PNG files, for people to look at.
// Usage: ui_screenshots <output folder>, on screens that include one of 1280×800 (Qt's offscreen
// platform with tests/ui/screens.json). Each state is drawn with the default palette and again
// with a dark one ("dark-" files), then in each translation ("de-" files and so on) and in the
// tests' pseudo-language, every looked-up text marked and a third longer ("pseudo-" files), with
// the question asked when the last window is closed during a build, and the focus ring and the
// reasons of disabled controls that a game controller shows; the tallest states also as the
// 1280×800 screen shows them ("-1280x800" files). Runs against a throwaway home folder and a
// PATH without a C compiler, so the first picture shows a first start with the build tools
// missing.

#include "DarkPalette.h"
#include "DesktopLanguage.h"
#include "ModelTestAccess.h"
#include "PseudoLanguage.h"

#include "core/Messages.h"
#include "core/Places.h"
#include "launch/PlayMessages.h"
#include "pipeline/BuildMessages.h"
#include "ui/widgets/FocusRing.h"
#include "ui/widgets/ReasonNote.h"
#include "ui/window/BuildSection.h"
#include "ui/window/LauncherApplication.h"
#include "ui/window/LauncherWindow.h"
#include "ui/window/SettingsSection.h"
#include "ui/window/StopBuildQuestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void savePicture(QWidget* widget, const QString& folder, const QString& prefix, const char* name) {
    const QString path =
        folder + QLatin1Char('/') + prefix + QString::fromLatin1(name) + QStringLiteral(".png");
    if (!widget->grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), widget->width(), widget->height());
}

void save(LauncherWindow* window, const QString& folder, const QString& prefix, const char* name) {
    window->refresh();
    settle();
    savePicture(window, folder, prefix, name);
}

// `window` moved onto the screen of 1280×800 and back, pictured as that screen shows it: the
// window at the screen's top, centred, within the screen's height, its content scrolling where
// it needs more.
void saveOnSmallScreen(LauncherWindow* window, const QString& folder, const QString& prefix,
                       const char* name) {
    QScreen* small = nullptr;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->size() == QSize(1280, 800)) {
            small = screen;
        }
    }
    if (small == nullptr) {
        std::fprintf(stderr, "no screen of 1280x800 (QT_QPA_PLATFORM's configfile)\n");
        std::exit(1);
    }
    QScreen* normal = window->screen();
    const QPoint normalPlace = window->pos();
    window->windowHandle()->setScreen(small);
    window->move(small->geometry().topLeft());
    window->refresh();
    settle();
    QPixmap picture(small->size());
    picture.fill(QColor(0x3d, 0x4a, 0x5a));
    QPainter painter(&picture);
    painter.drawPixmap((picture.width() - window->width()) / 2, 0, window->grab());
    painter.end();
    const QString path =
        folder + QLatin1Char('/') + prefix + QString::fromLatin1(name) + QStringLiteral(".png");
    if (!picture.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%s (window %dx%d on 1280x800)\n", qPrintable(path), window->width(),
                window->height());
    window->windowHandle()->setScreen(normal);
    window->move(normalPlace);
    settle();
}

// The question over `window` whether to quit and stop a running build, pictured, then answered
// "keep the window".
void saveStopQuestion(LauncherWindow* window, const QString& folder, const QString& prefix) {
    QTimer::singleShot(100, window, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            std::fprintf(stderr, "the question did not open\n");
            std::exit(1);
        }
        settle();
        savePicture(dialog, folder, prefix, "9-stop-question");
        dialog->reject();
    });
    askToStopTheBuild(window);
}

// What a compiler says about code it cannot compile.
const std::string compilerError =
    "game/options.c:12:30: error: expected expression before \u2018}\u2019 token";

// The shipped build script's failure for code that does not compile, in the language the
// environment names, as the script composes it from its messages.
std::string compileFailure() {
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 QStringLiteral("tools_folder=$1; . \"$tools_folder/messages.sh\"; printf %s "
                                "\"$failed_compile$detail_lead$2$advice_lead$advice_compiler\""),
                 QStringLiteral("sh"),
                 QFile::decodeName((placesOfThisProcess().shippedTree + "/tools").c_str()),
                 QString::fromStdString(compilerError)},
                QIODevice::ReadOnly);
    shell.waitForFinished();
    return shell.readAllStandardOutput().toStdString();
}

std::string buildLog(int lines) {
    std::string log = "STEP Preparing\n";
    for (int i = 1; i <= lines; ++i) {
        log += "cc -O2 -c src/recomp/func_" + std::to_string(i) + ".c -o build/func_" +
               std::to_string(i) + ".o\n";
    }
    return log + "PROGRESS 42 100\n";
}

// Renders the main states into `folder`, each file name starting with `prefix`.
void renderStates(const QString& folder, const std::string& home, const QString& prefix) {
    LauncherApplication application(placesOfThisProcess());
    Model& model = application.model();
    LauncherWindow* window = application.openWindow();
    settle();
    save(window, folder, prefix, "1-first-start-tools-missing");

    const std::string game = home + "/.local/share/Steam/steamapps/common/Tarnveil Remastered/"
                                    "Tarnveil Remastered.app/Contents";
    model.setToolsInstalled(true);
    ModelTestAccess::setGame(model, game, GameState::checking);
    save(window, folder, prefix, "2-checking");

    ModelTestAccess::setGame(model, game, GameState::ok);
    ModelTestAccess::setBuild(model, BuildState::built());
    save(window, folder, prefix, "3-ok-and-built");

    SteamShortcutOutcome steam;
    steam.accounts = {"12345678", "87654321"};
    ModelTestAccess::setSteamShortcut(model, steam);
    save(window, folder, prefix, "3a-added-to-steam");
    steam.kind = SteamShortcutOutcome::Kind::flatpakNeedsPermission;
    ModelTestAccess::setSteamShortcut(model, steam);
    save(window, folder, prefix, "3b-steam-refused");
    ModelTestAccess::setSteamShortcut(model, std::nullopt);

    // A window opened after a build that ran before it shows that build's log from its file.
    const std::string logFolder = placesOfThisProcess().logDir;
    fs::create_directories(logFolder);
    std::ofstream(logFolder + "/build.log") << buildLog(12) << "STEP Linking\n";
    window->buildSection()->logDisclosure()->click();
    save(window, folder, prefix, "3c-last-builds-log");
    window->buildSection()->logDisclosure()->click();

    ModelTestAccess::setBuild(model, BuildState::building());
    ModelTestAccess::setStep(model, "Compiling recompiled functions", 0.42);
    ModelTestAccess::setBuildLog(model, buildLog(40));
    window->buildSection()->logDisclosure()->click();
    save(window, folder, prefix, "4-building-log-open");
    saveOnSmallScreen(window, folder, prefix, "4-building-log-open-1280x800");

    window->buildSection()->logDisclosure()->click();
    ModelTestAccess::setBuild(model, BuildState::failed(Message::verbatim(
                                         "The compiler stopped in src/recomp/func_1187.c: the "
                                         "function is too large for the register allocator.\n"
                                         "Line two of the message.\nLine three of the message.\n"
                                         "Line four, which is cut off.\nLine five.")));
    save(window, folder, prefix, "5-failed-long-message");
    window->buildSection()->detailsDisclosure()->click();
    save(window, folder, prefix, "5-failed-details-open");
    window->buildSection()->detailsDisclosure()->click();
    ModelTestAccess::setBuild(model, BuildState::stopped(messages::buildStoppedBy("Terminated")));
    save(window, folder, prefix, "5-stopped");

    ModelTestAccess::setBuild(model, BuildState::built());
    ModelTestAccess::setBuildRefusal(
        model, messages::buildRunningBy("/home/player/.local/share/TarnveilRecomp", 4242,
                                        "tarnveil-launcher --build"));
    save(window, folder, prefix, "5-built-build-refused");
    ModelTestAccess::setBuildRefusal(model, std::nullopt);
    ModelTestAccess::setRunning(model, true, std::nullopt);
    save(window, folder, prefix, "6-running");

    ModelTestAccess::setRunning(model, false, messages::gameQuit(11));
    save(window, folder, prefix, "7-last-exit");

    ModelTestAccess::setRunning(model, false, std::nullopt);
    ModelTestAccess::setBuild(model, BuildState::failed(Message::verbatim(compileFailure())));
    ModelTestAccess::setBuildLog(model,
                                 buildLog(40) + "STEP Compiling the game\n" + compilerError + "\n");
    window->buildSection()->logDisclosure()->click();
    window->buildSection()->detailsDisclosure()->click();
    save(window, folder, prefix, "7a-failed-details-log-open");
    saveOnSmallScreen(window, folder, prefix, "7a-failed-details-log-open-1280x800");

    ModelTestAccess::setBuildRefusal(model,
                                     messages::buildRunningBy(home + "/.local/share/TarnveilRecomp",
                                                              4242, "tarnveil-launcher --build"));
    ModelTestAccess::setLogProblem(
        model, messages::gameLogFailed("Permission denied: " + home +
                                       "/.local/state/TarnveilRecomp/game.log"));
    ModelTestAccess::setSettingsProblem(
        model, messages::settingsFailed("Permission denied: " + home + "/.config"));
    model.setToolsInstalled(false);
    save(window, folder, prefix, "7b-tools-missing-refused-log-problem");
    saveOnSmallScreen(window, folder, prefix, "7b-tools-missing-refused-log-problem-1280x800");
    model.setToolsInstalled(true);
    ModelTestAccess::setBuildRefusal(model, std::nullopt);
    ModelTestAccess::setLogProblem(model, std::nullopt);
    ModelTestAccess::setSettingsProblem(model, std::nullopt);
    window->buildSection()->detailsDisclosure()->click();
    window->buildSection()->logDisclosure()->click();

    ModelTestAccess::setGame(model, game, GameState::unsupported);
    ModelTestAccess::setBuild(model, BuildState::outdated());
    save(window, folder, prefix, "8-unsupported-outdated");
    saveStopQuestion(window, folder, prefix);

    // Driven by a game controller: the focus ring on the last setting, the build log open.
    ModelTestAccess::setGame(model, game, GameState::ok);
    ModelTestAccess::setBuild(model, BuildState::built());
    window->buildSection()->logDisclosure()->click();
    FocusRing ring;
    ring.setShown(true);
    window->activateWindow();
    window->settingsSection()->testProfileBox()->setFocus();
    save(window, folder, prefix, "10-controller-focus");
    saveOnSmallScreen(window, folder, prefix, "10-controller-focus-1280x800");
    // Without hovering, the controls that cannot be used say why beside them.
    ReasonNote::setControllerAttached(true);
    ModelTestAccess::setBuild(model, BuildState::stopped(messages::buildStopped()));
    save(window, folder, prefix, "10a-controller-reasons");
    saveOnSmallScreen(window, folder, prefix, "10a-controller-reasons-1280x800");
    ReasonNote::setControllerAttached(false);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    std::string home = (fs::temp_directory_path() / "tarnveil-screens-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) {
        return 1;
    }
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("PATH", (home + "/no-compiler").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarnveil-screenshots-bus", 1);
    // The English pictures' build messages are English too, whatever this desktop speaks.
    ::setenv("LANGUAGE", "C", 1);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
        ::unsetenv(variable);
    }

    QApplication app(argc, argv);
    renderStates(folder, home, QString());
    // The same states in each translation, as a desktop set to its language shows them.
    for (const std::string& language : drawableLanguages()) {
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        renderStates(folder, home, QString::fromStdString(language + "-"));
    }
    {
        const PseudoLanguage pseudo;
        renderStates(folder, home, QStringLiteral("pseudo-"));
    }
    // The same states under a dark palette, on windows made after the palette is set.
    QApplication::setPalette(darkPalette());
    renderStates(folder, home, QStringLiteral("dark-"));
    fs::remove_all(home);
    return 0;
}
