/*
 * Starts the sandboxed launcher with its standard error sent to a file in the sandbox. It polls
 * that file until the loader's trace shows SDL loaded or the caller's predicate accepts the text.
 * It then kills the window, reaps it, and returns the file's contents.
 */
#include "WindowStart.h"

#include "Eventually.h"
#include "ProcessRuns.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

bool windowWasShown(const std::string& errors) {
    return errors.find("libSDL2") != std::string::npos;
}

std::string windowStartErrors(const Sandbox& sandbox,
                              std::map<std::string, std::string> environment,
                              const std::function<bool(const std::string& errors)>& enough) {
    const std::string errors = sandbox.root() + "/window-errors.txt";
    // O_TRUNC clears the output of an earlier start from the same sandbox, so only this start's
    // errors are searched.
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_GE(errorFile, 0);
    environment["QT_QPA_PLATFORM"] = "offscreen";
    // LD_DEBUG=files makes the dynamic loader name each library it loads on standard error, which
    // is the text windowWasShown searches for libSDL2.
    environment["LD_DEBUG"] = "files";
    ChildSpec request = quietRequest(sandbox.executable(), {}, sandbox.environmentFor(environment));
    request.standardError = StreamTarget::to(errorFile);
    const StartedChild window = startChild(request);
    ::close(errorFile);
    if (!window.started()) {
        ADD_FAILURE() << window.failure->message;
        return {};
    }
    // A window that never shows is told by the errors returned: the wait's own answer adds nothing.
    eventually([&] {
        const std::string written = readFile(errors);
        return windowWasShown(written) || (enough && enough(written));
    });
    ::kill(window.pid, SIGKILL);
    waitForExit(window.pid);
    return readFile(errors);
}
