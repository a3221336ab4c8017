#pragma once

#include "TranslatedLanguages.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// While it lives, the window's texts are those a desktop with these settings gets: the message
// variables are set as given (LC_ALL and LC_MESSAGES unset) and the launcher's translations are
// installed as at a window start. Afterwards the texts are English again and the variables as
// they were. Needs the application object.
class DesktopLanguage {
  public:
    DesktopLanguage(const char* languageList, const char* locale);
    ~DesktopLanguage();
    DesktopLanguage(const DesktopLanguage&) = delete;
    DesktopLanguage& operator=(const DesktopLanguage&) = delete;

    // The translation installed ("de"), or empty for none.
    const std::string& translation() const { return translation_; }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
    std::string translation_;
};

// The translated languages whose letters an installed font has: the languages a window on this
// desktop can speak. Needs the application object.
std::vector<std::string> drawableLanguages();
