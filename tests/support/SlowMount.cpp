/*
 * Starts the tests' slow FUSE server on a source folder, waits up to ten seconds for its mount to
 * show in /proc/self/mountinfo, and records why in whyNot_ if it does not. The destructor kills
 * and reaps the server, then detaches the mount lazily, falling back to fusermount3 when
 * unmounting directly is refused.
 */
#include "SlowMount.h"

#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// " a b" is written as "\040a\040b"; the escaped path is searched with a space on each side in the
// whole mountinfo text.
bool mounted(const std::string& mountPoint) {
    // The table of mounts, not the folder itself: a look at it would wait on the file system. The
    // table writes blanks and backslashes in paths as octal escapes.
    std::string escaped;
    for (const char c : mountPoint) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
            char code[5];
            std::snprintf(code, sizeof code, "\\%03o", static_cast<unsigned char>(c));
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return readFile("/proc/self/mountinfo").find(" " + escaped + " ") != std::string::npos;
}

} // namespace

SlowMount::SlowMount(const std::string& source, const std::string& mountPoint,
                     std::chrono::milliseconds delay, const Options& options)
    : mountPoint_(mountPoint) {
    // Empty when the server was not built, so the mount is skipped before anything starts.
    const std::string server = TARNVEIL_SLOWFS;
    if (server.empty()) {
        whyNot_ = "the tests' slow file system was not built (libfuse3-dev is missing)";
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        whyNot_ = "no /dev/fuse to mount the tests' slow file system with";
        return;
    }
    // The server's standard error goes to this file beside the source, which is read back into
    // whyNot_ if mounting fails.
    const std::string errors = source + ".errors";
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ChildSpec request;
    request.program = server;
    request.arguments = {source, mountPoint};
    // A negative delay passes --never and no delay value.
    if (delay.count() < 0) {
        request.arguments.emplace_back("--never");
    } else {
        request.arguments.insert(request.arguments.end(),
                                 {"--delay", std::to_string(delay.count())});
    }
    if (options.changeTimeIsModificationTime) {
        request.arguments.emplace_back("--ctime-is-mtime");
    }
    if (!options.failReadsWhile.empty()) {
        request.arguments.insert(request.arguments.end(),
                                 {"--fail-reads-while", options.failReadsWhile});
    }
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::discarded();
    request.standardError = StreamTarget::to(errorFile);
    const StartedChild started = startChild(request);
    ::close(errorFile);
    if (!started.started()) {
        whyNot_ = "the slow file system did not start: " + started.failure->message;
        return;
    }
    server_ = started.pid;
    // At most 500 tries 20 ms apart, about ten seconds; a server that has died, or ended and just
    // been reaped, stops the wait early and is not killed later.
    for (int i = 0; i < 500 && !mounted(mountPoint); ++i) {
        if (::kill(server_, 0) != 0 || ::waitpid(server_, nullptr, WNOHANG) == server_) {
            server_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Checked again so that both a timeout and a dead server end in whyNot_ with the server's own
    // error text.
    if (!mounted(mountPoint)) {
        whyNot_ = "the slow file system could not be mounted: " + readFile(errors);
    }
}

SlowMount::~SlowMount() {
    // The server is reaped after the kill so that no zombie is left.
    if (server_ > 0) {
        ::kill(server_, SIGKILL);
        waitForExit(server_);
    }
    // Whatever still waits on it fails once its server has gone; the mount goes with its last use.
    if (mounted(mountPoint_) && ::umount2(mountPoint_.c_str(), MNT_DETACH) != 0) {
        ChildSpec unmount;
        unmount.program = "fusermount3";
        unmount.arguments = {"-u", "-z", mountPoint_};
        unmount.standardError = StreamTarget::discarded();
        const StartedChild started = startChild(unmount);
        if (started.started()) {
            waitForExit(started.pid);
        }
    }
}
