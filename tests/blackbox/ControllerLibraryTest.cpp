// SDL, through which the window reads game controllers, belongs to the window alone: the launcher
// does not link it, the window loads it once it is open, and a headless run never does.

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
    const std::string report = sandbox.root() + "/loader.txt";
    const int reportFile = ::open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(reportFile, 0);
    auto environment = loaderReport;
    environment["QT_QPA_PLATFORM"] = "offscreen";
    ChildSpec request;
    request.program = sandbox.executable();
    request.environment = sandbox.environmentFor(environment);
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::discarded();
    request.standardError = StreamTarget::to(reportFile);
    const StartedChild window = startChild(request);
    ::close(reportFile);
    ASSERT_TRUE(window.started()) << window.error;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!mentionsSdl(readFile(report)) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(mentionsSdl(readFile(report)));
    ::kill(window.pid, SIGKILL);
    waitForExit(window.pid);
}
