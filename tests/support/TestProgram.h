#pragma once

#include <optional>

// The start every test program makes before its application object. The model starts the
// launcher's helper processes from the program it runs in: a run as one of them does its work
// here and returns its exit status. Otherwise GoogleTest reads its options, every process the
// tests start is set to inherit the small demo build and untranslated messages, and nothing is
// returned: the tests are to run.
std::optional<int> beginTestProgram(int& argc, char** argv);
