/*
 * Tests what a child started by startChild inherits: only descriptors 0 to 2, the parent's ignored
 * signals, and exactly the blocked signals the request names. outputOf runs a shell script with
 * its output on a pipe, reads until end of file, then waits for the child. inMask reads one
 * signal's bit from a /proc status field.
 */
#include "platform/ChildProcess.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs `script` with /bin/sh, its standard output into a pipe; returns what it printed.
std::string outputOf(const std::string& script, std::vector<int> blockedSignals = {}) {
    int pipe[2];
    // O_CLOEXEC keeps both ends out of the child, except the write end that startChild places as
    // its standard output.
    EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    ChildSpec request;
    request.program = "/bin/sh";
    request.arguments = {"-c", script};
    request.standardOutput = StreamTarget::to(pipe[1]);
    request.blockedSignals = std::move(blockedSignals);
    const StartedChild child = startChild(request);
    ::close(pipe[1]);
    EXPECT_TRUE(child.started()) << child.failure->message;
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    // End of file comes only once every holder of the write end has closed it, which is why the
    // parent's copy is closed first.
    while ((got = ::read(pipe[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipe[0]);
    // The child is waited for only after its output has been read in full.
    waitForExit(child.pid);
    return output;
}

// The signal's bit in a /proc status mask ("SigIgn:\t0000000000000001" holds SIGHUP).
bool inMask(const std::string& status, const char* field, int signal) {
    const auto at = status.find(std::string(field) + ":\t");
    // at + 8 skips a six-letter field name, the colon and the tab, reaching the 16 hex digits of
    // the mask.
    const unsigned long long mask = std::stoull(status.substr(at + 8, 16), nullptr, 16);
    // Signal n is bit n − 1: SIGHUP, 1, is bit 0, so a mask ending in 1 holds it.
    return (mask >> (signal - 1) & 1) != 0;
}

} // namespace

TEST(ChildProcess, AChildGetsTheStandardStreamsAndNothingElse) {
    TemporaryFolder folder;
    // Descriptors the launcher's parent left open, and ones of the launcher without close-on-exec.
    const int inherited = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(inherited, 0);
    // A copy at 100 or above checks that high descriptors are closed too, not just low ones.
    const int high = ::fcntl(inherited, F_DUPFD, 100);
    ASSERT_GE(high, 100);
    // Every descriptor this process has open: the shell tells which of them it holds.
    std::string candidates;
    // The list includes inherited and high, both opened above.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        candidates += entry.path().filename().string() + " ";
    }
    // $$ is the shell itself, so the check looks at the child's own descriptor table.
    const std::string held = outputOf("for fd in " + candidates +
                                      "; do [ -e /proc/$$/fd/$fd ] && printf '%s ' $fd; done");
    ::close(high);
    ::close(inherited);
    EXPECT_EQ(held, "0 1 2 ") << "of " << candidates;
}

TEST(ChildProcess, IgnoredSignalsStayIgnoredAndOnlyOursAreReset) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction oldHangUp {};
    // SIGHUP is ignored in this process only while the child starts, then restored.
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &oldHangUp), 0);
    // exec makes cat the child itself, so /proc/self/status shows the child's own masks.
    const std::string status = outputOf("exec cat /proc/self/status");
    ::sigaction(SIGHUP, &oldHangUp, nullptr);
    EXPECT_TRUE(inMask(status, "SigIgn", SIGHUP)) << status;
    // SIGCHLD is not ignored and, with no signals asked for, SIGTERM is not blocked.
    EXPECT_FALSE(inMask(status, "SigIgn", SIGCHLD)) << status;
    EXPECT_FALSE(inMask(status, "SigBlk", SIGTERM)) << status;
}

TEST(ChildProcess, AChildStartsWithTheSignalsAskedForBlockedAndNoOthers) {
    // The child must block exactly these two, while SIGINT stays unblocked.
    const std::string blocked = outputOf("exec cat /proc/self/status", {SIGHUP, SIGTERM});
    EXPECT_TRUE(inMask(blocked, "SigBlk", SIGHUP)) << blocked;
    EXPECT_TRUE(inMask(blocked, "SigBlk", SIGTERM)) << blocked;
    EXPECT_FALSE(inMask(blocked, "SigBlk", SIGINT)) << blocked;
}
