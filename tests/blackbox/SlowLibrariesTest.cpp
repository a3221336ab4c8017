// Steam libraries on drives that answer late or never (a network share that has gone, a disk
// that is failing) cost the launcher no more than it can wait: they are looked at side by side,
// those that have not answered in time are left out and named, and the game is found where it is.

#include "Sandbox.h"
#include "SlowMount.h"
#include "WindowStart.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int slowLibraries = 10;

// A home whose Steam lists ten libraries on a slow drive, then the library that holds the game.
struct SlowSteam {
    explicit SlowSteam(std::chrono::milliseconds delay) {
        const std::string source = sandbox.root() + "/drive";
        std::string list = "\"libraryfolders\"\n{\n";
        for (int i = 0; i < slowLibraries; ++i) {
            makeFolders(source + "/library " + std::to_string(i));
            libraries.push_back(mountPoint() + "/library " + std::to_string(i));
            list += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries.back() +
                    "\"\n\t}\n";
        }
        list += "\t\"games\"\n\t{\n\t\t\"path\"\t\t\"" + gameLibrary() + "\"\n\t}\n}\n";
        makeFolders(sandbox.steamFolder() + "/steamapps");
        writeFile(sandbox.steamFolder() + "/steamapps/libraryfolders.vdf", list);
        game = sandbox.installDemoGame(gameLibrary());
        makeFolders(mountPoint());
        mount = std::make_unique<SlowMount>(source, mountPoint(), delay);
    }

    std::string mountPoint() const { return sandbox.root() + "/slow drive"; }
    std::string gameLibrary() const { return sandbox.root() + "/games"; }

    Sandbox sandbox;
    std::vector<std::string> libraries; // as the list names them
    std::string game;                   // the game's Contents folder
    std::unique_ptr<SlowMount> mount;
};

std::string leftOutLines(const std::vector<std::string>& libraries) {
    std::string lines;
    for (const std::string& library : libraries) {
        lines += "A Steam library did not answer in time and was left out: " + library + "\n";
    }
    return lines;
}

} // namespace

TEST(SlowLibraries, LibrariesThatNeverAnswerAreLeftOutAndNamedAndTheGameIsFound) {
    SlowSteam steam(neverAnswers);
    if (!steam.mount->whyNot().empty()) {
        GTEST_SKIP() << steam.mount->whyNot();
    }
    const auto run = steam.sandbox.run({"--play"});
    EXPECT_EQ(run.output, "game: " + steam.game + " (ok)\ncould not start: not built\n");
    EXPECT_EQ(run.errors, leftOutLines(steam.libraries));
    EXPECT_EQ(run.status, 0);

    // Once found, the game's path is saved: the next start looks at no library at all.
    const auto again = steam.sandbox.run({"--play"});
    EXPECT_EQ(again.output, run.output);
    EXPECT_EQ(again.errors, "");
}

// Lookups that answer after a while: all of them answer within the scan's patience (every library
// costs a few lookups of 100 ms, which the file system answers ten at a time), none is left out.
TEST(SlowLibraries, SlowLibrariesThatAnswerAreWaitedFor) {
    SlowSteam steam(std::chrono::milliseconds(100));
    if (!steam.mount->whyNot().empty()) {
        GTEST_SKIP() << steam.mount->whyNot();
    }
    const auto run = steam.sandbox.run({"--play"});
    EXPECT_EQ(run.output, "game: " + steam.game + " (ok)\ncould not start: not built\n");
    EXPECT_EQ(run.errors, "");
}

// The window does not wait for the libraries: it is on the screen (it loads SDL once its first
// frame is drawn) while they are searched, which takes the scan's patience here.
TEST(SlowLibraries, TheWindowOpensWhileTheLibrariesAreSearched) {
    SlowSteam steam(neverAnswers);
    if (!steam.mount->whyNot().empty()) {
        GTEST_SKIP() << steam.mount->whyNot();
    }
    const auto leftOut = [](const std::string& errors) {
        return errors.find("was left out") != std::string::npos;
    };
    const std::string errors = windowStartErrors(steam.sandbox, {}, leftOut);
    EXPECT_TRUE(windowWasShown(errors)) << "the window is not on the screen";
    EXPECT_FALSE(leftOut(errors)) << "the window came only after the search";
}
