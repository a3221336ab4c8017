#pragma once

// Runs the launcher's window on a QApplication until the user quits; returns the exit status.
int runWindow(int argc, char** argv);
