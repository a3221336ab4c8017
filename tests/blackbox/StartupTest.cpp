#include "Sandbox.h"

#include <gtest/gtest.h>

TEST(Startup, FindsTheGameInTheDefaultSteamLibrary) {
    Sandbox sandbox;
    const std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    const auto run = sandbox.run({"--play"});
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "game: " + contents + " (ok)");
}
