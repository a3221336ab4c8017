#include "ui/Window.h"

#include "ui/ApplicationIdentity.h"
#include "ui/ContentView.h"
#include "ui/ControllerSupport.h"
#include "ui/DisplayStart.h"
#include "ui/FirstPaint.h"
#include "ui/LauncherApp.h"
#include "ui/SessionBusCheck.h"
#include "ui/SingleInstance.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

void runWindow(int argc, char** argv, bool fromSteam, const Places& places) {
    // A bus that hangs would hold the window for as long as the toolkit waits on it: the toolkit
    // sees no bus instead, and its one connection fails at once. Children get the desktop's
    // address as it was.
    using namespace std::chrono_literals;
    const char* const busVariable = "DBUS_SESSION_BUS_ADDRESS";
    const char* const address = std::getenv(busVariable);
    const std::string silentAddress =
        address != nullptr && askSessionBus(address, 1s) == BusAnswer::silent ? address : "";
    if (!silentAddress.empty()) {
        std::fprintf(stderr, "%s\n", silentBusLine);
        ::setenv(busVariable, "unix:path=/dev/null", 1);
    }
    const auto app = connectToDisplay(argc, argv);
    if (!silentAddress.empty()) {
        QDBusConnection::sessionBus();
        ::setenv(busVariable, silentAddress.c_str(), 1);
    }
    installTranslations(*app, places.translations);
    QGuiApplication::setDesktopFileName(applicationId());
    LauncherApp scene(places);
    const SingleInstance instance(
        [&scene](bool playRequested) {
            scene.showWindows();
            if (playRequested) {
                scene.playFromSteam(false); // the window was open before: it stays
            }
        },
        fromSteam);
    if (instance.handedOver()) {
        std::_Exit(0);
    }
    ContentView* const window = scene.openWindow();
    if (fromSteam) {
        scene.playFromSteam(true);
    }
    // What the first frame does not need waits until it is on the screen: the icon, looked up in
    // the desktop's icon themes, and SDL, through which a game controller drives the window from
    // the couch.
    std::optional<ControllerSupport> controllers;
    whenFirstPainted(window, [&controllers] {
        QApplication::setWindowIcon(QIcon::fromTheme(applicationId()));
        controllers.emplace();
    });
    const int status = QApplication::exec();
    // Work the launcher started may still report from other threads (a game check, a build's
    // output, the end of a game that outlives us). Tearing the application down under them would
    // race, and nothing is left to save: every setting reached the disk when it was written.
    std::fflush(nullptr);
    std::_Exit(status);
}
