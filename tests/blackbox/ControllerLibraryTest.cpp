// SDL, through which the window reads game controllers, belongs to the window alone: the launcher
// does not link it, the window loads it once it is open, and a headless run never does.

#include "Sandbox.h"
#include "WindowStart.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The dynamic loader names every library it loads on standard error.
const std::map<std::string, std::string> loaderReport = {{"LD_DEBUG", "files"}};

bool mentionsSdl(const std::string& text) {
    return text.find("libSDL2") != std::string::npos;
}

} // namespace

TEST(ControllerLibrary, AHeadlessRunNeverLoadsSdl) {
    Sandbox sandbox;
    sandbox.installDemoGame(sandbox.steamFolder());
    const std::vector<std::vector<std::string>> runs = {
        {"--play"}, {"--build"}, {"--help"}, {"--version"}};
    for (const auto& arguments : runs) {
        const auto run = sandbox.run(arguments, loaderReport);
        EXPECT_NE(run.errors.find("libQt6Core"), std::string::npos) << "the loader reports";
        EXPECT_FALSE(mentionsSdl(run.errors)) << arguments.front();
    }
}

TEST(ControllerLibrary, TheWindowLoadsSdlOnceItIsOpen) {
    Sandbox sandbox;
    EXPECT_TRUE(windowWasShown(windowStartErrors(sandbox)));
}
