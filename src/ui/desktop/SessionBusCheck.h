#pragma once

#include <chrono>
#include <string_view>

// Whether the session bus answers at all. A bus daemon that accepts connections and never replies
// would hold every bus call of the toolkit (the first one for 25 seconds), and so the window.
enum class BusAnswer {
    answers, // it took part in the first step of a connection
    silent,  // it accepted the connection and said nothing within the patience given
    unknown, // no address to try, or the connection failed at once (the toolkit fails fast too)
};

// Connects to the first "unix:" address of `address` (a D-Bus address list, as in
// DBUS_SESSION_BUS_ADDRESS: "path=" or "abstract=", %-escaped) and starts to authenticate, waiting
// at most `patience` in all.
BusAnswer askSessionBus(std::string_view address, std::chrono::milliseconds patience);

// What a window start says on standard error when the bus is silent.
inline constexpr const char* silentBusLine =
    "The session bus does not answer: the window opens without single instance, taskbar progress "
    "and notifications";
