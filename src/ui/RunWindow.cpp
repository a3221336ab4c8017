#include "ui/RunWindow.h"

#include "ui/controller/ControllerSupport.h"
#include "ui/desktop/ApplicationIdentity.h"
#include "ui/desktop/DisplayStart.h"
#include "ui/desktop/SessionBusCheck.h"
#include "ui/desktop/SingleInstance.h"
#include "ui/text/Translations.h"
#include "ui/widgets/FirstPaint.h"
#include "ui/window/LauncherApplication.h"
#include "ui/window/LauncherWindow.h"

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
    LauncherApplication application(places);
    const SingleInstance instance(
        [&application](bool playRequested) {
            application.showWindows();
            if (playRequested) {
                application.playFromSteam(false); // the window was open before: it stays
            }
        },
        fromSteam);
    if (instance.handedOver()) {
        std::_Exit(0);
    }
    LauncherWindow* const window = application.openWindow();
    if (fromSteam) {
        application.playFromSteam(true);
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
