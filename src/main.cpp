#include "core/Headless.h"
#include "core/Model.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv) {
    const HeadlessRequest request = headlessRequest(argc, argv);
    if (!request.any()) {
        return runWindow(argc, argv);
    }
    headless = true;
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [request] { runHeadless(request); });
    return app.exec();
}
