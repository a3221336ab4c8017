/*
 * Waits in tests by running a nested Qt event loop, so queued signals and timers still fire
 * meanwhile.
 */
#include "Eventually.h"

#include <QEventLoop>
#include <QTimer>

using namespace std::chrono_literals;

void waitWhileServingEvents(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

bool eventually(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Polls every 20 ms, and checks the deadline only after a failed try.
        waitWhileServingEvents(20ms);
    }
    return true;
}
