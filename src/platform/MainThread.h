#pragma once

#include <chrono>
#include <functional>

// The one way onto the main thread. Jobs posted from any thread run on the main thread's event
// loop one at a time, in the order they were posted, each to its end. Needs a QCoreApplication.
void postToMain(std::function<void()> job);

// Runs `job` on the main thread once `delay` has passed. Main thread only.
void postToMainAfter(std::chrono::milliseconds delay, std::function<void()> job);
