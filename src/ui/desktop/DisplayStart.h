#pragma once

#include <memory>

class QApplication;

// The line a window start prints first, on standard error, when no display can be reached.
inline constexpr const char* noDisplayLine =
    "no display: run with --build/--play, or set DISPLAY or WAYLAND_DISPLAY";

// Creates the window's application object on the desktop's display. When the toolkit can reach no
// display, prints `noDisplayLine` and ends the process with status 1 (no abort, no core file).
// When the user named a display or a platform (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM), the
// toolkit's own messages of that attempt follow the line, since they tell why it failed; else
// they are dropped. What the libraries below the toolkit wrote to standard error meanwhile is
// dropped. When a display was found, all of it is passed on. `argc` and `argv` must outlive the
// object.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv);
