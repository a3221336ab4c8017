#pragma once

#include <functional>

// Serves the event loop until `ready` holds; false when it never does within a time only a fault
// can reach. Main thread only, with the application object every test program makes.
bool eventually(const std::function<bool()>& ready);
