#pragma once

#include <sstream>
#include <string>
#include <vector>

// The languages the launcher speaks beside English, as its translation files name them ("de",
// "pt_BR", …): the build's list, TARNVEIL_LANGUAGES in the top-level CMakeLists.txt.
inline const std::vector<std::string>& translatedLanguages() {
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> names;
        std::istringstream list(TARNVEIL_LANGUAGES);
        for (std::string name; list >> name;) {
            names.push_back(name);
        }
        return names;
    }();
    return languages;
}
