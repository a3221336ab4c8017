#pragma once

#include <optional>
#include <string>

class QCoreApplication;

// Installs the window's translation from `folder` for the first of the desktop's languages the
// launcher has one for (English, the texts' own language, needs none), and Qt's own texts in the
// same language where the system has them. Returns the translation's name ("de", "pt_BR"), or empty
// for none. Main thread, once the application exists and before any window is made; the headless
// run installs none, so its output never changes with the language.
// A translation whose letters no installed font has (Japanese on a desktop without a font for
// it) would show boxes: the next language the desktop wants is taken instead, or English, and a
// line on standard error says so.
std::string installTranslations(QCoreApplication& application, const std::string& folder);

// The language of `translation` ("ja"), in English, when no installed font has its letters;
// nothing when one has, and for the translations in Latin letters, which every font has. Needs
// the application object.
std::optional<std::string> languageWithoutAFont(const std::string& translation);
