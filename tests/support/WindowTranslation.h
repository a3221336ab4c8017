#pragma once

#include <string>
#include <vector>

// One entry of a translation file of the window (translations/tarnveil-launcher_<language>.ts).
struct WindowTranslationEntry {
    std::string source;
    bool numerus = false;                  // a text with a count: one translation per plural form
    std::vector<std::string> translations; // the translation, or its plural forms
    std::string type;                      // the translation's type: "unfinished", "vanished", …
};

// The entries of the window's translation into `language`, as the source tree holds them; none
// when the file cannot be read (the test then fails).
std::vector<WindowTranslationEntry> windowTranslation(const std::string& language);
