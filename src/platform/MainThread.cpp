#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

void postToMain(std::function<void()> job) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(job), Qt::QueuedConnection);
}

void waitWhileServingEvents(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}
