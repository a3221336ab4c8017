#include "platform/MainThread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <deque>
#include <mutex>

namespace {

// Jobs wait in a queue of our own, guarded by a standard mutex, and each posting sends one empty
// event whose delivery on the main thread runs the oldest job. So jobs run one at a time and in
// order, as with queued calls, and every hand-over between threads goes through synchronisation
// that thread checkers can see (Qt's own event queue is invisible to them).
std::mutex jobsMutex;
std::deque<std::function<void()>> jobs;

void runOldestJob() {
    std::function<void()> job;
    {
        const std::lock_guard lock(jobsMutex);
        if (jobs.empty()) {
            return;
        }
        job = std::move(jobs.front());
        jobs.pop_front();
    }
    job();
}

class JobRunner : public QObject {
  protected:
    void customEvent(QEvent*) override { runOldestJob(); }
};

QObject* jobRunner() {
    // Lives as long as the process and belongs to the main thread, whichever thread posts first.
    static QObject* const runner = [] {
        auto* created = new JobRunner;
        created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return runner;
}

} // namespace

void postToMain(std::function<void()> job) {
    if (QCoreApplication::instance() == nullptr) {
        return; // the application has ended; no main-thread loop will run the job
    }
    {
        const std::lock_guard lock(jobsMutex);
        jobs.push_back(std::move(job));
    }
    QCoreApplication::postEvent(jobRunner(), new QEvent(QEvent::User));
}

void postToMainAfter(std::chrono::milliseconds delay, std::function<void()> job) {
    QTimer::singleShot(delay, jobRunner(), std::move(job));
}
