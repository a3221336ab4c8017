#include "platform/ChildProcess.h"

#include "platform/Descriptor.h"
#include "platform/Os.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Set once at start, before any child is started; read when starting children on any thread.
std::atomic<bool> brokenPipesIgnoredByUs{false};

class SpawnSetup {
  public:
    SpawnSetup() {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup() {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    int redirect(const StreamTarget& target, int childFd) {
        switch (target.kind) {
        case StreamTarget::Kind::inherit:
            return 0;
        case StreamTarget::Kind::nullDevice:
            return ::posix_spawn_file_actions_addopen(&actions, childFd, "/dev/null",
                                                      childFd == 0 ? O_RDONLY : O_WRONLY, 0);
        case StreamTarget::Kind::descriptor:
            return ::posix_spawn_file_actions_adddup2(&actions, target.descriptor, childFd);
        }
        return EINVAL;
    }

    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
};

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

ExitStatus decode(int status) {
    if (WIFSIGNALED(status)) {
        return {WTERMSIG(status), true};
    }
    return {WEXITSTATUS(status), false};
}

} // namespace

StartedChild startChild(const ChildSpec& request) {
    SpawnSetup setup;
    int error = setup.redirect(request.standardInput, 0);
    if (error == 0)
        error = setup.redirect(request.standardOutput, 1);
    if (error == 0)
        error = setup.redirect(request.standardError, 2);
    if (error == 0 && !request.workingDirectory.empty()) {
        error = ::posix_spawn_file_actions_addchdir_np(&setup.actions,
                                                       request.workingDirectory.c_str());
    }
    // Nothing but the three standard streams and the handed descriptors: not the launcher's own
    // descriptors, nor what the launcher's parent left open. (On macOS:
    // POSIX_SPAWN_CLOEXEC_DEFAULT.) A dup2 onto itself clears close-on-exec.
    // Each handed descriptor is first copied above every number they go to, so that no copy
    // lands on one still to be handed; a missing one (-1: a lock the file system does not offer)
    // becomes the null device, so that the numbers stay as the child expects them.
    const int firstClosed =
        handedDescriptorNumber + static_cast<int>(request.handedDescriptors.size());
    std::vector<Descriptor> handed;
    for (const int fd : request.handedDescriptors) {
        const Descriptor nullDevice(fd < 0 ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : -1);
        handed.emplace_back(::fcntl(fd < 0 ? nullDevice.get() : fd, F_DUPFD_CLOEXEC, firstClosed));
        if (error == 0 && !handed.back().valid()) {
            error = errno;
        }
        if (error == 0) {
            error = ::posix_spawn_file_actions_adddup2(&setup.actions, handed.back().get(),
                                                       handedDescriptorNumber +
                                                           static_cast<int>(handed.size()) - 1);
        }
    }
    if (error == 0)
        error = os::addCloseFrom(setup.actions, firstClosed);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (request.ownSession) {
        flags |= POSIX_SPAWN_SETSID;
    } else if (request.ownProcessGroup) {
        flags |= POSIX_SPAWN_SETPGROUP; // the group's id is the child's own
    }
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const int signal : request.blockedSignals) {
        sigaddset(&blocked, signal);
    }
    // Signals the launcher's parent chose to ignore stay ignored (nohup's SIGHUP); only what the
    // launcher itself changed goes back to the default.
    sigset_t changedByUs;
    sigemptyset(&changedByUs);
    sigaddset(&changedByUs, SIGCHLD);
    if (brokenPipesIgnoredByUs) {
        sigaddset(&changedByUs, SIGPIPE);
    }
    if (error == 0)
        error = ::posix_spawnattr_setflags(&setup.attributes, flags);
    if (error == 0)
        error = ::posix_spawnattr_setsigmask(&setup.attributes, &blocked);
    if (error == 0)
        error = ::posix_spawnattr_setsigdefault(&setup.attributes, &changedByUs);
    if (error != 0) {
        return {-1, Failure{std::strerror(error)}};
    }

    std::vector<std::string> argv{request.programName.empty() ? request.program
                                                              : request.programName};
    argv.insert(argv.end(), request.arguments.begin(), request.arguments.end());
    auto argvPointers = pointersTo(argv);
    std::vector<std::string> environment = request.environment.value_or(std::vector<std::string>{});
    auto environmentPointers = pointersTo(environment);
    char** envp = request.environment ? environmentPointers.data() : environ;

    pid_t pid = -1;
    const bool searchPath = request.program.find('/') == std::string::npos;
    error = searchPath ? ::posix_spawnp(&pid, request.program.c_str(), &setup.actions,
                                        &setup.attributes, argvPointers.data(), envp)
                       : ::posix_spawn(&pid, request.program.c_str(), &setup.actions,
                                       &setup.attributes, argvPointers.data(), envp);
    if (error != 0) {
        return {-1, Failure{std::strerror(error)}};
    }
    return {pid, {}};
}

void signalGroup(pid_t leader, int signal) {
    if (leader > 0) {
        ::killpg(leader, signal);
    }
}

bool groupHasLiveMembers(pid_t leader) {
    if (leader <= 0) {
        return false;
    }
    // A signal test alone would count zombies, and an orphan's zombie waits for whoever adopts
    // it, which in a container may never reap it.
    const std::vector<ProcessEntry> table = os::listProcesses();
    if (table.empty()) { // the table could not be read: this process at least is in it
        return ::killpg(leader, 0) == 0 || errno == EPERM;
    }
    return std::any_of(table.begin(), table.end(),
                       [leader](const ProcessEntry& entry) { return entry.group == leader; });
}

ExitStatus waitForExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return {-1, false};
        }
    }
    return decode(status);
}

void whenExited(pid_t pid, std::function<void(ExitStatus)> onExit) {
    std::thread([pid, onExit = std::move(onExit)] { onExit(waitForExit(pid)); }).detach();
}

void ignoreBrokenPipes() {
    struct sigaction inherited {};
    if (::sigaction(SIGPIPE, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) {
        return; // the parent chose it already; children keep it
    }
    std::signal(SIGPIPE, SIG_IGN);
    brokenPipesIgnoredByUs = true;
}
