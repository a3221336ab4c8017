// The window speaks a language only when the desktop has a font with its letters: without one
// it takes the next language the user wants, or English, and says why once on standard error.

#include "Fixtures.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

const std::string fallbackLine = "No installed font has the letters of ";

// What the window wrote on standard error until it was on the screen: once it loads SDL, which
// it does after its first frame, the language has long been chosen.
std::string errorsOfAWindowStart(const Sandbox& sandbox,
                                 std::map<std::string, std::string> environment) {
    const std::string errors = sandbox.root() + "/errors.txt";
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_GE(errorFile, 0);
    environment["QT_QPA_PLATFORM"] = "offscreen";
    environment["LD_DEBUG"] = "files"; // the loader names every library it loads
    ChildSpec request;
    request.program = sandbox.executable();
    request.environment = sandbox.environmentFor(environment);
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::discarded();
    request.standardError = StreamTarget::to(errorFile);
    const StartedChild window = startChild(request);
    ::close(errorFile);
    EXPECT_TRUE(window.started());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (readFile(errors).find("libSDL2") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(window.pid, SIGKILL);
    waitForExit(window.pid);
    return readFile(errors);
}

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
        const std::string errors = errorsOfAWindowStart(sandbox, environment);
        ASSERT_NE(errors.find("libSDL2"), std::string::npos) << "the window never opened";
        EXPECT_EQ(linesStartingWith(errors, fallbackLine), each.said);
    }
}
