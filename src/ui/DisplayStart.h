#pragma once

#include <memory>

class QApplication;

// The one line a window start prints, on standard error, when no display can be reached.
inline constexpr const char* noDisplayLine =
    "no display: run with --build/--play, or set DISPLAY or WAYLAND_DISPLAY";

// Creates the window's application object on the desktop's display. When the toolkit can reach no
// display, prints `noDisplayLine` and ends the process with status 1 (no abort, no core file); the
// toolkit's messages of that attempt, and whatever the libraries below it wrote to standard error
// meanwhile, are dropped; when a display was found they are passed on. `argc` and `argv` must
// outlive the object.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char** argv);
