#include "ui/Window.h"

#include "ui/LauncherApp.h"

#include <QApplication>
#include <QIcon>

int runWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(TARNVEIL_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TARNVEIL_APP_ID)));
    LauncherApp scene;
    scene.openWindow();
    return QApplication::exec();
}
