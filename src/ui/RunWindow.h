#pragma once

struct Places;

// Runs the launcher's window, for the launcher at `places`, on a QApplication until the user
// quits, then ends the process. `fromSteam`: started by the Steam shortcut, the game plays at once
// when it can (Model::playWhenReady); a window already open in this session is asked to do so
// instead. The window's module (tarnveil-window.so) exports it under this plain name for the
// executable to find (main.cpp).
extern "C" [[noreturn]] void runWindow(int argc, char** argv, bool fromSteam, const Places& places);
