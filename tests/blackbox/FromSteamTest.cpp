#include "BuiltGame.h"
#include "PrivateBus.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace {

const char* const applicationId = "io.github.tarnveil.Launcher";

ChildSpec quietRequest(const std::string& program, std::vector<std::string> arguments,
                       const std::vector<std::string>& environment) {
    ChildSpec request;
    request.program = program;
    request.arguments = std::move(arguments);
    request.environment = environment;
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::discarded();
    request.standardError = StreamTarget::discarded();
    return request;
}

// Runs `program` with `arguments` in `environment`, ended after a minute if it has not ended.
ExitStatus runBounded(const std::string& program, std::vector<std::string> arguments,
                      const std::vector<std::string>& environment) {
    arguments.insert(arguments.begin(), {"--kill-after=5", "60", program});
    const StartedChild child =
        startChild(quietRequest("timeout", std::move(arguments), environment));
    EXPECT_TRUE(child.started()) << child.failure->message;
    return child.started() ? waitForExit(child.pid) : ExitStatus{-1, false};
}

bool stillRunning(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

void waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

TEST(FromSteam, ABuiltGamePlaysAtOnceAndTheLauncherEndsWithIt) {
    const PrivateBus bus;
    BuiltSandbox built("echo \"played with $*\" > \"$HOME/played\"\n");
    const auto environment = built.sandbox.environmentFor({{"QT_QPA_PLATFORM", "offscreen"}});
    const ExitStatus ended = runBounded(built.sandbox.executable(), {"--from-steam"}, environment);
    EXPECT_TRUE(ended.succeeded()) << "status " << ended.number;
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
    waitFor([&] { return fileExists(sandbox.settingsFile()); });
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
    ASSERT_TRUE(
        runBounded("gdbus", {"wait", "--session", "--timeout", "60", applicationId}, environment)
            .succeeded());

    EXPECT_TRUE(runBounded(built.sandbox.executable(), {"--from-steam"}, environment).succeeded())
        << "the shortcut's start hands over and ends at once";
    waitFor([&] { return fileExists(built.sandbox.home() + "/played"); });
    EXPECT_EQ(readFile(built.sandbox.home() + "/played"), "played\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(stillRunning(first.pid)) << "the window the player opened stays";
    ::kill(first.pid, SIGTERM);
    waitForExit(first.pid);
}
