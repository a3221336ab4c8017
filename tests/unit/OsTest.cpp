/*
 * Checks the os wrappers against the running system: renaming without replacing, pipes whose ends
 * close on exec, the executable path, and the process table's parent, process group and treatment
 * of unreaped children. The tests use real temporary files, descriptors and a /bin/sleep child,
 * and compare against /proc/self/exe.
 */
#include "platform/Os.h"

#include "Sandbox.h"
#include "TemporaryFolder.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// These run in both builds: with Linux's calls and with the POSIX forms
// (TARNVEIL_POSIX_FALLBACKS), each judged by what Linux itself shows.

namespace fs = std::filesystem;

namespace {

// Takes a fresh snapshot of the process table on each call and returns nullopt when pid is not
// listed.
std::optional<ProcessEntry> entryOf(pid_t pid) {
    const std::vector<ProcessEntry> table = os::listProcesses();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [pid](const ProcessEntry& entry) { return entry.pid == pid; });
    return found != table.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

// Every kind of entry moves as itself, a link as the link; a taken name is never replaced.
TEST(Os, RenamesWithoutReplacingWhatIsThere) {
    const struct {
        const char* kind;
        std::function<void(const std::string&)> make;
        fs::file_type type;
    } kinds[] = {
        {"a file", [](const std::string& path) { writeFile(path, "text"); },
         fs::file_type::regular},
        {"a link to nothing", [](const std::string& path) { fs::create_symlink("nowhere", path); },
         fs::file_type::symlink},
        {"a folder", [](const std::string& path) { fs::create_directory(path); },
         fs::file_type::directory},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        TemporaryFolder folder;
        const std::string from = folder.path("from");
        const std::string to = folder.path("to");
        kind.make(from);

        // The target already exists, so the rename must return EEXIST and leave both the source
        // and the target's content as they were.
        writeFile(to, "older");
        EXPECT_EQ(os::renameWithoutReplacing(from, to), EEXIST);
        EXPECT_EQ(fs::symlink_status(from).type(), kind.type);
        EXPECT_EQ(readFile(to), "older");

        fs::remove(to);
        // With the target gone the same call returns 0 and the entry moves with its own type, so a
        // link is moved as the link and not followed.
        EXPECT_EQ(os::renameWithoutReplacing(from, to), 0);
        EXPECT_FALSE(fs::exists(fs::symlink_status(from)));
        EXPECT_EQ(fs::symlink_status(to).type(), kind.type);
        // Exactly one name remains in the folder, so the source was moved and not copied.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
            << "one name left";
    }
    TemporaryFolder folder;
    // A missing source is reported as ENOENT in the returned value.
    EXPECT_EQ(os::renameWithoutReplacing(folder.path("missing"), folder.path("to")), ENOENT);
}

TEST(Os, APipesEndsCloseOnExecAndCarryBytes) {
    Descriptor readEnd;
    Descriptor writeEnd;
    ASSERT_EQ(os::openPipe(readEnd, writeEnd), 0);
    // FD_CLOEXEC means the descriptor is closed in any program a child process execs.
    EXPECT_NE(::fcntl(readEnd.get(), F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_NE(::fcntl(writeEnd.get(), F_GETFD) & FD_CLOEXEC, 0);
    ASSERT_EQ(::write(writeEnd.get(), "ab", 2), 2);
    char read[2] = {};
    ASSERT_EQ(::read(readEnd.get(), read, 2), 2);
    EXPECT_EQ(std::string(read, 2), "ab");
}

TEST(Os, TheExecutableIsThisTestProgram) {
    // canonical resolves the /proc/self/exe link to the real path of this test program.
    EXPECT_EQ(os::executablePath(), fs::canonical("/proc/self/exe").string());
}

// The table shows parent and group as the system has them, and leaves out a child that has
// ended but is not reaped yet.
TEST(Os, TheProcessTableShowsLineageAndLeavesOutTheEnded) {
    const auto self = entryOf(::getpid());
    ASSERT_TRUE(self.has_value());
    EXPECT_EQ(self->parent, ::getppid());
    EXPECT_EQ(self->group, ::getpgrp());

    ChildSpec sleeper;
    sleeper.program = "/bin/sleep";
    sleeper.arguments = {"30"};
    // With its own process group, the child's group id equals its pid, which the checks below rely
    // on.
    sleeper.ownProcessGroup = true;
    const StartedChild child = startChild(sleeper);
    ASSERT_TRUE(child.started()) << child.failure->message;
    const auto entry = entryOf(child.pid);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->parent, ::getpid());
    EXPECT_EQ(entry->group, child.pid);
    EXPECT_TRUE(groupHasLiveMembers(child.pid));

    ::kill(child.pid, SIGKILL);
    siginfo_t ended{};
    // WNOWAIT waits for the exit but leaves the child unreaped, so it is a zombie while the table
    // is checked; waitForExit reaps it afterwards.
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child.pid), &ended, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(entryOf(child.pid).has_value()) << "a zombie";
    // A group whose only member is a zombie counts as having no live members.
    EXPECT_FALSE(groupHasLiveMembers(child.pid));
    waitForExit(child.pid);
}
