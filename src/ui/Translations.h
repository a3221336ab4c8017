#pragma once

#include <string>

class QCoreApplication;

// Installs the window's translation from `folder` for the first of the desktop's languages the
// launcher has one for (English, the texts' own language, needs none), and Qt's own texts in the
// same language where the system has them. Returns the translation's name ("de", "pt_BR"), or empty
// for none. Main thread, once the application exists and before any window is made; the headless
// run installs none, so its output never changes with the language.
std::string installTranslations(QCoreApplication& application, const std::string& folder);
