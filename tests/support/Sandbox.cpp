/*
 * Builds a throwaway launcher install and home in a temporary folder, then runs it: environmentFor
 * strips the test's XDG and display variables and points HOME into the sandbox, and run starts the
 * launcher with that environment, collecting both streams through pipes until it exits. The free
 * helpers write, size, fill, inspect and change the permissions of files for tests, throwing where
 * a failure would otherwise pass unseen.
 */
#include "Sandbox.h"

#include "launch/LaunchEnvironment.h"
#include "platform/ChildProcess.h"
#include "platform/FileIdentity.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

extern char** environ;

namespace {

// Relative to a Steam library folder; the same path is used in the demo library as source and in
// the target library.
const char* const demoExecutableRel = "steamapps/common/Tarnveil Remastered/"
                                      "Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered";

// Changes the permissions of `path` and of everything under it but links.
void changePermissions(const std::string& path, fs::perms permissions, fs::perm_options how) {
    // The top path first; symlink_status keeps a link to a folder from being descended, and links
    // inside are skipped because setting permissions on a link changes its target.
    fs::permissions(path, permissions, how);
    if (!fs::is_directory(fs::symlink_status(path))) {
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (!entry.is_symlink()) {
            fs::permissions(entry.path(), permissions, how);
        }
    }
}

// Reads until read returns 0 at end of stream or -1 once no more is waiting, which needs the
// descriptor to be non-blocking, as run sets it.
std::string drain(int fd) {
    std::string text;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

} // namespace

// home_ is declared after folder_, so folder_ already exists when its path is taken here.
Sandbox::Sandbox(const std::string& tree) : home_(folder_.path("home")) {
    fs::create_directories(root() + "/install/bin");
    fs::create_directories(root() + "/install/share/tarnveil-launcher");
    fs::create_directories(home_);
    fs::copy_file(TARNVEIL_LAUNCHER_EXE, executable());
    fs::create_directories(root() + "/install/lib/tarnveil-launcher");
    fs::copy_file(TARNVEIL_WINDOW_MODULE, root() + "/install/lib/tarnveil-launcher/" +
                                              fs::path(TARNVEIL_WINDOW_MODULE).filename().string());
    // copy_symlinks copies links as links, so the installed tree keeps the shipped tree's links
    // instead of their targets.
    fs::copy(tree, shippedTree(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // The translations the build laid out beside its own executable.
    const fs::path translations = fs::path(TARNVEIL_LAUNCHER_EXE).parent_path().parent_path() /
                                  "share/tarnveil-launcher/translations";
    fs::copy(translations, root() + "/install/share/tarnveil-launcher/translations",
             fs::copy_options::recursive);
}

std::string installDemoGame(const std::string& libraryFolder) {
    const fs::path target = fs::path(libraryFolder) / demoExecutableRel;
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(TARNVEIL_DEMO_LIBRARY) / demoExecutableRel, target,
                  fs::copy_options::overwrite_existing);
    // target is …/Contents/MacOS/TarnveilRemastered, so two parents up is the Contents folder.
    return target.parent_path().parent_path().string();
}

void Sandbox::useBuildScript(const std::string& script) const {
    writeFile(shippedTree() + "/tools/launcher_build.sh", script);
}

std::vector<std::string>
Sandbox::environmentFor(const std::map<std::string, std::string>& environment) const {
    // Taken from this process's environment at each call, so ScopedVariable settings in force at
    // that moment are included.
    auto variables = environmentFromEntries(environ);
    for (const char* name : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "DISPLAY",
                             "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        variables.erase(name);
    }
    // HOME is set before `environment` is applied, so a test can still override HOME or set any of
    // the erased variables again.
    variables["HOME"] = home_;
    for (const auto& [name, value] : environment) {
        variables[name] = value;
    }
    return environmentEntries(variables);
}

Sandbox::Run Sandbox::run(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment) const {
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create pipes");
    }
    ChildSpec request;
    request.program = executable();
    request.arguments = arguments;
    request.environment = environmentFor(environment);
    request.standardInput = StreamTarget::discarded();
    request.standardOutput = StreamTarget::to(out[1]);
    request.standardError = StreamTarget::to(err[1]);
    const StartedChild child = startChild(request);
    ::close(out[1]);
    ::close(err[1]);
    if (!child.started()) {
        ::close(out[0]);
        ::close(err[0]);
        throw std::runtime_error("cannot start the launcher: " + child.failure->message);
    }
    Run result;
    // Read both streams until the launcher has exited; children it left running may keep the
    // pipes open, so stop at the exit rather than at the end of the streams.
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    ::fcntl(err[0], F_SETFL, O_NONBLOCK);
    for (;;) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
        ::poll(fds, 2, 50);
        result.output += drain(out[0]);
        result.errors += drain(err[0]);
        int status = 0;
        // A last drain after reaping picks up whatever was written just before the exit.
        if (::waitpid(child.pid, &status, WNOHANG) == child.pid) {
            result.output += drain(out[0]);
            result.errors += drain(err[0]);
            // A launcher killed by signal 9 gives 137; a normal exit gives its exit code.
            result.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
            break;
        }
    }
    ::close(out[0]);
    ::close(err[0]);
    return result;
}

void writeFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    // Checked after close, so a failure to open, write or flush all throw here.
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

void writeSparseFile(const std::string& path, std::size_t size) {
    fs::create_directories(fs::path(path).parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + path);
    }
    // Growing an empty file with ftruncate leaves a hole of zero bytes with no blocks allocated.
    const bool sized = ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    if (::close(fd) != 0 || !sized) {
        throw std::runtime_error("cannot size " + path);
    }
}

void fillDisk(const std::string& path) {
    // O_EXCL makes an existing file at `path` an error rather than truncating it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + path);
    }
    const std::string block(4096, 'x');
    // Writes 4096-byte blocks until a write fails; a short last write still counts as progress,
    // and the next one reports the error.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Only ENOSPC means the disk is full; any other error throws.
    const bool full = errno == ENOSPC;
    if (::close(fd) != 0 || !full) {
        throw std::runtime_error("cannot fill the disk of " + path);
    }
}

void waitUntilSettled(const std::string& path) {
    for (;;) {
        const auto identity = fileIdentityAt(path);
        if (!identity) {
            throw std::runtime_error("nothing at " + path);
        }
        // Polls every 50 ms; if the file disappears while waiting, the next look throws.
        if (settledBefore(*identity, wallClockNs())) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string systemError(int errorNumber, const std::string& path) {
    return std::string(std::strerror(errorNumber)) + ": " + path;
}

bool fileExists(const std::string& path) {
    return fs::exists(path);
}

void makeFolders(const std::string& path) {
    fs::create_directories(path);
}

void makeReadOnly(const std::string& path) {
    changePermissions(path,
                      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
}

void makeOwnerWritable(const std::string& path) {
    changePermissions(path, fs::perms::owner_write, fs::perm_options::add);
}

// The iterator does not follow links to folders, and `root` itself is not checked, only what lies
// under it.
std::vector<std::string> notOwnerWritable(const std::string& root) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::file_status status = entry.symlink_status();
        if (!fs::is_symlink(status) &&
            (status.permissions() & fs::perms::owner_write) == fs::perms::none) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}
