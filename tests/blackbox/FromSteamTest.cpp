/*
 * Starts the launcher with `--from-steam` on a private bus with Qt offscreen and checks three
 * cases. With a built game, it plays at once and the launcher ends. With no built game, the window
 * stays open and no game starts. With a window already open, the shortcut's start hands over and
 * ends, and that window plays the game and stays.
 */
#include "BuiltGame.h"
#include "Eventually.h"
#include "PrivateBus.h"
#include "ProcessRuns.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

TEST(FromSteam, ABuiltGamePlaysAtOnceAndTheLauncherEndsWithIt) {
    // Held for the whole test, so every launcher started here shares this bus.
    const PrivateBus bus;
    BuiltSandbox built("echo \"played with $*\" > \"$HOME/played\"\n");
    const auto environment = built.sandbox.environmentFor({{"QT_QPA_PLATFORM", "offscreen"}});
    const ExitStatus ended = runBounded(built.sandbox.executable(), {"--from-steam"}, environment);
    EXPECT_TRUE(ended.succeeded()) << "status " << ended.number;
    // "$*" was empty, so the game got no arguments from the shortcut's start.
    EXPECT_EQ(readFile(built.sandbox.home() + "/played"), "played with \n");
}

TEST(FromSteam, WithoutABuiltGameTheWindowStaysToShowWhy) {
    const PrivateBus bus;
    Sandbox sandbox;
    sandbox.installDemoGame(sandbox.steamFolder());
    const StartedChild window =
        startChild(quietRequest(sandbox.executable(), {"--from-steam"},
                                sandbox.environmentFor({{"QT_QPA_PLATFORM", "offscreen"}})));
    ASSERT_TRUE(window.started()) << window.failure->message;
    // The window's model writes the game path it checks: the window is open.
    EXPECT_TRUE(eventually([&] { return fileExists(sandbox.settingsFile()); }));
    // Waits a second so that a window about to close would already have closed.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(stillRunning(window.pid));
    EXPECT_FALSE(fileExists(sandbox.logDir() + "/game.log")) << "no game was started";
    ::kill(window.pid, SIGTERM);
    waitForExit(window.pid);
}

TEST(FromSteam, AWindowAlreadyOpenPlaysTheGameForTheShortcutAndStays) {
    const PrivateBus bus;
    BuiltSandbox built("echo played >> \"$HOME/played\"\n");
    const auto environment = built.sandbox.environmentFor({{"QT_QPA_PLATFORM", "offscreen"}});
    const StartedChild first =
        startChild(quietRequest(built.sandbox.executable(), {}, environment));
    ASSERT_TRUE(first.started()) << first.failure->message;
    // The window must own the bus name before the second start, or the handover would find nobody.
    ASSERT_TRUE(launcherOwnsItsBusName(environment));

    EXPECT_TRUE(runBounded(built.sandbox.executable(), {"--from-steam"}, environment).succeeded())
        << "the shortcut's start hands over and ends at once";
    EXPECT_TRUE(eventually([&] { return fileExists(built.sandbox.home() + "/played"); }));
    // Exactly one line: the game was played once, by the open window.
    EXPECT_EQ(readFile(built.sandbox.home() + "/played"), "played\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(stillRunning(first.pid)) << "the window the player opened stays";
    ::kill(first.pid, SIGTERM);
    waitForExit(first.pid);
}
