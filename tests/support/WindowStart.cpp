#include "WindowStart.h"

#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

bool windowWasShown(const std::string& errors) {
    return errors.find("libSDL2") != std::string::npos;
}

std::string windowStartErrors(const Sandbox& sandbox,
                              std::map<std::string, std::string> environment,
                              const std::function<bool(const std::string& errors)>& enough) {
    const std::string errors = sandbox.root() + "/window-errors.txt";
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_GE(errorFile, 0);
    environment["QT_QPA_PLATFORM"] = "offscreen";
    environment["LD_DEBUG"] = "files";
    ChildSpec request;
    request.program = sandbox.executable();
    request.environment = sandbox.environmentFor(environment);
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::discarded();
    request.standardError = StreamTarget::to(errorFile);
    const StartedChild window = startChild(request);
    ::close(errorFile);
    if (!window.started()) {
        ADD_FAILURE() << window.failure->message;
        return {};
    }
    const auto done = [&] {
        const std::string written = readFile(errors);
        return windowWasShown(written) || (enough && enough(written));
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(window.pid, SIGKILL);
    waitForExit(window.pid);
    return readFile(errors);
}
