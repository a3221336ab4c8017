#include "Eventually.h"

#include "platform/MainThread.h"

#include <chrono>

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        waitWhileServingEvents(20ms);
    }
    return true;
}
