#include "PrivateBus.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

namespace {

const char* const applicationId = "io.github.tarnveil.Launcher";

// `program` with `arguments` in `environment`, its standard streams on the null device.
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
    EXPECT_TRUE(child.started()) << child.error;
    return child.started() ? waitForExit(child.pid) : ExitStatus{-1, false};
}

bool stillRunning(pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

} // namespace

TEST(SingleInstance, ASecondWindowedStartShowsTheFirstAndEndsWhileHeadlessRunsAreNeverRefused) {
    const PrivateBus bus;
    Sandbox sandbox;
    const auto environment = sandbox.environmentFor({{"QT_QPA_PLATFORM", "offscreen"}});
    const StartedChild first = startChild(quietRequest(sandbox.executable(), {}, environment));
    ASSERT_TRUE(first.started()) << first.error;
    EXPECT_TRUE(
        runBounded("gdbus", {"wait", "--session", "--timeout", "60", applicationId}, environment)
            .succeeded())
        << "the first start owns the application's id";

    EXPECT_TRUE(runBounded(sandbox.executable(), {}, environment).succeeded())
        << "the second start ends at once";
    EXPECT_TRUE(stillRunning(first.pid));

    const auto headless = sandbox.run({"--play"});
    EXPECT_EQ(headless.output.substr(0, 6), "game: ");
    EXPECT_TRUE(stillRunning(first.pid));

    ::kill(first.pid, SIGTERM);
    waitForExit(first.pid);
}

// A first instance that cannot answer at once (its main thread busy; here: stopped) still gets the
// request, and the second start neither waits for it nor opens a window of its own.
TEST(SingleInstance, ASecondStartHandsOverToABusyFirstInstanceWithoutWaitingForIt) {
    const PrivateBus bus;
    Sandbox sandbox;
    const auto environment = sandbox.environmentFor({{"QT_QPA_PLATFORM", "offscreen"}});
    const StartedChild first = startChild(quietRequest(sandbox.executable(), {}, environment));
    ASSERT_TRUE(first.started()) << first.error;
    ASSERT_TRUE(
        runBounded("gdbus", {"wait", "--session", "--timeout", "60", applicationId}, environment)
            .succeeded());

    ::kill(first.pid, SIGSTOP);
    // Well below the bus's own 25 s time-out, after which a start used to open a second instance.
    const StartedChild second = startChild(
        quietRequest("timeout", {"--kill-after=1", "10", sandbox.executable()}, environment));
    ASSERT_TRUE(second.started()) << second.error;
    const ExitStatus ended = waitForExit(second.pid);
    ::kill(first.pid, SIGCONT);
    EXPECT_TRUE(ended.succeeded())
        << "status " << ended.number << (ended.bySignal ? " (signal)" : "");
    EXPECT_TRUE(stillRunning(first.pid));

    ::kill(first.pid, SIGTERM);
    waitForExit(first.pid);
}
