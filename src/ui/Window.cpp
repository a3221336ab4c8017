#include "ui/Window.h"

#include "core/Model.h"

#include <QApplication>
#include <QWidget>

int runWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    Model model;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tarnveil Zozezo"));
    window.setFixedWidth(580);
    window.show();
    return QApplication::exec();
}
