/*
 * Records the first termination signal that arrives in one lock-free atomic, which the program
 * polls later instead of ending at once.
 */
#include "platform/TerminationSignals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void remember(int signal) {
    int none = 0;
    // Only 0 is replaced: a later signal leaves the first one recorded.
    caught.compare_exchange_strong(none, signal);
}

} // namespace

void catchTerminationSignals() {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction handling {};
        handling.sa_handler = remember;
        sigemptyset(&handling.sa_mask);
        // System calls interrupted by the signal resume instead of failing with EINTR.
        handling.sa_flags = SA_RESTART;
        ::sigaction(signal, &handling, nullptr);
    }
}

int caughtTerminationSignal() {
    return caught.load();
}
