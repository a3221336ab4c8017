#pragma once

#include <chrono>
#include <functional>

// Suspends the caller for about `duration` while the event loop keeps serving. Main thread only.
void waitWhileServingEvents(std::chrono::milliseconds duration);

// Serves the event loop until `ready` holds; false when it never does within a time only a fault
// can reach. Main thread only, with the application object every test program makes.
bool eventually(const std::function<bool()>& ready);
