#include "ui/Window.h"

#include "ui/DisplayStart.h"
#include "ui/LauncherApp.h"
#include "ui/SingleInstance.h"
#include "ui/Translations.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

void runWindow(int argc, char** argv) {
    const auto app = connectToDisplay(argc, argv);
    installTranslations(*app);
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNVEIL_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TARNVEIL_APP_ID)));
    LauncherApp scene;
    const SingleInstance instance([&scene] { scene.showWindows(); });
    if (instance.handedOver()) {
        std::_Exit(0);
    }
    scene.openWindow();
    const int status = QApplication::exec();
    // Work the launcher started may still report from other threads (a game check, a build's
    // output, the end of a game that outlives us). Tearing the application down under them would
    // race, and nothing is left to save: every setting reached the disk when it was written.
    std::fflush(nullptr);
    std::_Exit(status);
}
