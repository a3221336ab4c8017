/*
 * Checks processes through /proc or a non-blocking wait, and runs programs with their streams
 * discarded under timeout(1), so that a hung program cannot stall a test.
 */
#include "ProcessRuns.h"

#include "Sandbox.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

bool processRuns(const std::string& pid) {
    const std::string stat = readFile("/proc/" + pid + "/stat");
    // The last ')' ends the name, which may itself hold ')' or spaces: in "12 (a) b) S 1" the
    // state 'S' sits two past it; an unreadable stat reads empty and gives false.
    const auto afterName = stat.rfind(')');
    return afterName != std::string::npos && afterName + 2 < stat.size() &&
           stat[afterName + 2] != 'Z' && stat[afterName + 2] != 'X';
}

bool stillRunning(pid_t child) {
    int status = 0;
    // WNOHANG returns 0 while the child runs, its pid once it is reaped, and -1 for no such child,
    // so only a running child gives true.
    return ::waitpid(child, &status, WNOHANG) == 0;
}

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

ExitStatus runBounded(const std::string& program, std::vector<std::string> arguments,
                      const std::vector<std::string>& environment) {
    // timeout gets "--kill-after=5 60 program …": after 60 seconds it sends its signal, and a kill
    // 5 seconds later if the program is still there.
    arguments.insert(arguments.begin(), {"--kill-after=5", "60", program});
    const StartedChild child =
        startChild(quietRequest("timeout", std::move(arguments), environment));
    EXPECT_TRUE(child.started()) << child.failure->message;
    return child.started() ? waitForExit(child.pid) : ExitStatus{-1, false};
}
