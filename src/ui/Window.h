#pragma once

// Runs the launcher's window on a QApplication until the user quits, then ends the process.
[[noreturn]] void runWindow(int argc, char** argv);
