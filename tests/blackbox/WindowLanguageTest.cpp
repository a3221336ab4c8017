// The window speaks a language only when the desktop has a font with its letters: without one
// it takes the next language the user wants, or English, and says why once on standard error.

#include "Fixtures.h"
#include "Sandbox.h"
#include "WindowStart.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const std::string fallbackLine = "No installed font has the letters of ";

// The lines of `text` that start with `start`.
std::string linesStartingWith(const std::string& text, const std::string& start) {
    std::string found;
    for (std::size_t at = text.find(start); at != std::string::npos;
         at = text.find(start, at + 1)) {
        if (at == 0 || text[at - 1] == '\n') {
            found += text.substr(at, text.find('\n', at) + 1 - at);
        }
    }
    return found;
}

} // namespace

TEST(WindowLanguage, ALanguageWithoutAFontGivesWayAndSaysSoOnce) {
    const std::string latinOnly = std::string(TARNVEIL_FIXTURES) + "/fonts/latin-only.conf";
    const std::string tail = " instead (Noto Sans CJK, Debian's fonts-noto-cjk, has the letters of "
                             "every language of the launcher)\n";
    const struct {
        const char* language;
        const char* fonts; // a fontconfig file, or the system's own
        std::string said;
    } cases[] = {
        {"ja:de", latinOnly.c_str(),
         fallbackLine + "Japanese: the window uses its de translation" + tail},
        {"ko", latinOnly.c_str(), fallbackLine + "Korean: the window is in English" + tail},
        {"zh_CN:ja:pt_BR", latinOnly.c_str(),
         fallbackLine + "Chinese: the window uses its pt_BR translation" + tail},
        // Cyrillic letters are in DejaVu's fonts.
        {"ru", latinOnly.c_str(), ""},
        {"ja", nullptr, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.language) + (each.fonts ? " with DejaVu alone" : ""));
        Sandbox sandbox;
        std::map<std::string, std::string> environment = {{"LANG", "de_DE.UTF-8"},
                                                          {"LANGUAGE", each.language}};
        if (each.fonts != nullptr) {
            environment["FONTCONFIG_FILE"] = each.fonts;
        }
        // Once the window is on the screen, its language has long been chosen.
        const std::string errors = windowStartErrors(sandbox, environment);
        ASSERT_TRUE(windowWasShown(errors)) << "the window never opened";
        EXPECT_EQ(linesStartingWith(errors, fallbackLine), each.said);
    }
}
