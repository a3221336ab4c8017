// The smallest Qt program doing what the launcher's headless start does besides its own work:
// start an event loop and print a line from it.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        std::puts("game:  (missing)");
        std::fflush(stdout);
        std::_Exit(0);
    });
    return app.exec();
}
