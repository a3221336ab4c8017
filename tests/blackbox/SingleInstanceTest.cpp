#include "PrivateBus.h"
#include "ProcessRuns.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"
#include "ui/desktop/SessionBusCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

TEST(SingleInstance, ASecondWindowedStartShowsTheFirstAndEndsWhileHeadlessRunsAreNeverRefused) {
    const PrivateBus bus;
    Sandbox sandbox;
    const auto environment = sandbox.environmentFor({{"QT_QPA_PLATFORM", "offscreen"}});
    const StartedChild first = startChild(quietRequest(sandbox.executable(), {}, environment));
    ASSERT_TRUE(first.started()) << first.failure->message;
    EXPECT_TRUE(launcherOwnsItsBusName(environment)) << "the first start owns the application's id";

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
    ASSERT_TRUE(first.started()) << first.failure->message;
    ASSERT_TRUE(launcherOwnsItsBusName(environment));

    ::kill(first.pid, SIGSTOP);
    // Well below the bus's own 25 s time-out, after which a start used to open a second instance.
    const StartedChild second = startChild(
        quietRequest("timeout", {"--kill-after=1", "10", sandbox.executable()}, environment));
    ASSERT_TRUE(second.started()) << second.failure->message;
    const ExitStatus ended = waitForExit(second.pid);
    ::kill(first.pid, SIGCONT);
    EXPECT_TRUE(ended.succeeded())
        << "status " << ended.number << (ended.bySignal ? " (signal)" : "");
    EXPECT_TRUE(stillRunning(first.pid));

    ::kill(first.pid, SIGTERM);
    waitForExit(first.pid);
}

// A bus daemon that has hung: it takes connections and never says a word. The window opens
// within moments all the same, without single instance, and says why on standard error.
TEST(SingleInstance, ABusThatNeverAnswersCostsAboutASecond) {
    Sandbox sandbox;
    const std::string socketPath = sandbox.root() + "/hung-bus";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 16), 0);

    const std::string errors = sandbox.root() + "/errors";
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ChildSpec request = quietRequest(
        sandbox.executable(), {},
        sandbox.environmentFor({{"QT_QPA_PLATFORM", "offscreen"},
                                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socketPath}}));
    request.standardError = StreamTarget::to(errorFile);
    const auto started = std::chrono::steady_clock::now();
    const StartedChild window = startChild(request);
    ::close(errorFile);
    ASSERT_TRUE(window.started()) << window.failure->message;
    // The window's model writes the game path it checks: the window is open.
    while (!fileExists(sandbox.settingsFile()) &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const auto opened = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(fileExists(sandbox.settingsFile()));
    EXPECT_LT(opened, std::chrono::seconds(10)) << "not the toolkit's 25 seconds per bus call";
    EXPECT_TRUE(stillRunning(window.pid));
    EXPECT_NE(readFile(errors).find(silentBusLine), std::string::npos) << readFile(errors);
    ::kill(window.pid, SIGTERM);
    waitForExit(window.pid);
    ::close(listener);
}
