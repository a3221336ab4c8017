// Renders the launcher window in its main states to PNG files, for people to look at.
// Usage: ui_screenshots <output folder> [file name prefix]. Each state is drawn with the default
// palette and again with a dark one ("dark-" files), then in each translation ("de-" files and so
// on), with the question asked when the last window is closed during a build. Runs against a
// throwaway home folder and a PATH without a C compiler, so the first picture shows a first start
// with the build tools missing. The window is as tall as the screen the platform offers allows.

#include "DarkPalette.h"
#include "DesktopLanguage.h"
#include "ModelTestAccess.h"

#include "ui/BuildSection.h"
#include "ui/ContentView.h"
#include "ui/FocusRing.h"
#include "ui/LauncherApp.h"
#include "ui/SettingsSection.h"
#include "ui/StopBuildQuestion.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

void save(ContentView* window, const QString& folder, const QString& prefix, const char* name) {
    window->refresh();
    settle();
    savePicture(window, folder, prefix, name);
}

// The question over `window` whether to quit and stop a running build, pictured, then answered
// "keep the window".
void saveStopQuestion(ContentView* window, const QString& folder, const QString& prefix) {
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
    LauncherApp scene;
    Model& model = scene.model();
    ContentView* window = scene.openWindow();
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

    ModelTestAccess::setBuild(model, BuildState::building());
    ModelTestAccess::setStep(model, "Compiling recompiled functions", 0.42);
    ModelTestAccess::setBuildLog(model, buildLog(40));
    window->buildSection()->logDisclosure()->click();
    save(window, folder, prefix, "4-building-log-open");

    window->buildSection()->logDisclosure()->click();
    ModelTestAccess::setBuild(
        model, BuildState::failed("The compiler stopped in src/recomp/func_1187.c: the "
                                  "function is too large for the register allocator.\n"
                                  "Line two of the message.\nLine three of the message.\n"
                                  "Line four, which is cut off.\nLine five."));
    save(window, folder, prefix, "5-failed-long-message");

    ModelTestAccess::setBuild(model, BuildState::built());
    ModelTestAccess::setRunning(model, true, std::nullopt);
    save(window, folder, prefix, "6-running");

    ModelTestAccess::setRunning(model, false,
                                "The game quit unexpectedly (status 11). The log has details.");
    save(window, folder, prefix, "7-last-exit");

    ModelTestAccess::setGame(model, game, GameState::unsupported);
    ModelTestAccess::setBuild(model, BuildState::outdated());
    ModelTestAccess::setRunning(model, false, std::nullopt);
    save(window, folder, prefix, "8-unsupported-outdated");
    saveStopQuestion(window, folder, prefix);

    // The tallest the window gets: the tools warning, a failure with its details and the log
    // open, as a controller drives it, its focus on the last setting.
    model.setToolsInstalled(false);
    ModelTestAccess::setGame(model, game, GameState::ok);
    ModelTestAccess::setBuild(
        model, BuildState::failed("The compiler stopped in src/recomp/func_1187.c.\nLine two.\n"
                                  "Line three.\nLine four, behind Details."));
    window->buildSection()->detailsDisclosure()->click();
    window->buildSection()->logDisclosure()->click();
    FocusRing ring;
    ring.setShown(true);
    window->activateWindow();
    window->settingsSection()->testProfileBox()->setFocus();
    save(window, folder, prefix, "10-tallest-controller-focus");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> [file name prefix]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString screen = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);

    std::string home = (fs::temp_directory_path() / "tarnveil-screens-XXXXXX").string();
    if (::mkdtemp(home.data()) == nullptr) {
        return 1;
    }
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("PATH", (home + "/no-compiler").c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarnveil-screenshots-bus", 1);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
        ::unsetenv(variable);
    }

    QApplication app(argc, argv);
    renderStates(folder, home, screen);
    // The same states in each translation, as a desktop set to its language shows them.
    for (const std::string& language : translatedLanguages()) {
        const DesktopLanguage desktop(language.c_str(), "C.UTF-8");
        renderStates(folder, home, screen + QString::fromStdString(language + "-"));
    }
    // The same states under a dark palette, on windows made after the palette is set.
    QApplication::setPalette(darkPalette());
    renderStates(folder, home, screen + QStringLiteral("dark-"));
    fs::remove_all(home);
    return 0;
}
