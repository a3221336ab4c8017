/*
 * Sets up the shipped demo tree in a temporary folder: the constructor copies the tree and
 * installs the demo game, and then stage and build work on the src working copy. Build runs the
 * tree's build script through /bin/sh. The capture helper sends a child's standard output and
 * standard error into one pipe and reads it to end of file before waiting for the child to exit.
 * programsWithout gathers the test's PATH programs as symlinks in one folder.
 */
#include "DemoTree.h"

#include "Sandbox.h"
#include "launch/LaunchEnvironment.h"
#include "pipeline/Staging.h"
#include "platform/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

extern char** environ;

namespace {

struct Captured {
    std::string output;
    ExitStatus status;
};

// Runs the child to its end with both output streams in one pipe and no input.
Captured capture(ChildSpec request) {
    int ends[2];
    // O_CLOEXEC keeps both ends from staying open across exec, except where the request sets a
    // child stream to them.
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::to(ends[1]);
    request.standardError = StreamTarget::to(ends[1]);
    const StartedChild child = startChild(request);
    ::close(ends[1]);
    if (!child.started()) {
        ::close(ends[0]);
        throw std::runtime_error("cannot start " + request.program + ": " + child.failure->message);
    }
    Captured result;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
        if (got > 0) {
            result.output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(ends[0]);
    // The wait comes after the pipe is drained, so a child blocked on a full pipe can still
    // finish.
    result.status = waitForExit(child.pid);
    return result;
}

// Each override replaces or adds one variable by name; every other variable of this process is
// kept.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& overrides) {
    auto variables = environmentFromEntries(environ);
    for (const auto& [name, value] : overrides) {
        variables[name] = value;
    }
    return environmentEntries(variables);
}

} // namespace

DemoTree::DemoTree() : folder_("tarnveil-demo-tree") {
    fs::copy(TARNVEIL_SHIPPED_TREE, shipped(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    contents_ = installDemoGame(folder_.path("Steam"));
}

bool DemoTree::stage() const {
    return !stageSourceTree(shipped(), srcDir()).has_value();
}

DemoTree::Run DemoTree::build(const std::map<std::string, std::string>& environment) const {
    ChildSpec request;
    request.program = "/bin/sh";
    request.arguments = {srcDir() + "/tools/launcher_build.sh", contents_};
    request.workingDirectory = srcDir();
    request.environment = environmentWith(environment);
    const Captured captured = capture(request);
    // A signal is folded as a shell does, e.g. signal 9 gives 137.
    return {captured.output,
            captured.status.bySignal ? 128 + captured.status.number : captured.status.number};
}

std::string DemoTree::programsWithout(const std::vector<std::string>& leftOut) const {
    // Each set of left-out names gets its own folder, e.g. {"cc", "gcc"} gives programs-cc-gcc.
    std::string folder = folder_.path("programs");
    for (const std::string& name : leftOut) {
        folder += "-" + name;
    }
    fs::create_directories(folder);
    const char* path = std::getenv("PATH");
    std::string directories = path != nullptr ? path : "";
    // The `<=` also reads the entry after the last colon. An empty PATH gives one empty name, and
    // iterating it only sets `error`.
    for (std::size_t start = 0; start <= directories.size();) {
        const auto end = std::min(directories.find(':', start), directories.size());
        const std::string directory = directories.substr(start, end - start);
        start = end + 1;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(directory, error)) {
            const std::string name = entry.path().filename().string();
            const bool left = std::find(leftOut.begin(), leftOut.end(), name) != leftOut.end();
            // The first PATH directory holding a name wins, as in a shell lookup. symlink_status
            // also counts a dangling link as already there.
            if (!left && !fs::exists(fs::symlink_status(folder + "/" + name))) {
                fs::create_symlink(entry.path(), folder + "/" + name);
            }
        }
    }
    return folder;
}

std::string outputOf(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory) {
    ChildSpec request;
    request.program = program;
    request.arguments = arguments;
    request.workingDirectory = workingDirectory;
    return capture(request).output;
}
