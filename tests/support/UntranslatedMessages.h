#pragma once

#include <cstdlib>

// Tests expect the texts of programs they start, the demo tree's build script among them, in
// English, whatever language the desktop they run on speaks: every process the test starts
// inherits LANGUAGE=C, read by gettext and the build script as "no translation" (the locale, and
// how characters are read, stay as they are). A test that wants a language sets it for its child.
inline void useUntranslatedMessages() {
    ::setenv("LANGUAGE", "C", 1);
}
