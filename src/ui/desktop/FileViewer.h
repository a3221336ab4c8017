#pragma once

#include <string>

// Shows the file at `path` selected in the desktop's file manager, asked over the session bus.
// Where no file manager answers (none running, none installed, no session bus), opens the folder
// that holds the file instead. Returns at once; the answer is handled by the event loop. Main
// thread only, with a QGuiApplication.
void showFileInViewer(const std::string& path);
