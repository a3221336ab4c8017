/*
 * Lets a test that runs as root do its checks as the user nobody. The parent forks, and the child
 * hands the given folders to that identity, drops its supplementary groups, its group and its
 * user, runs the body, and exits with 1 when a GoogleTest check failed. The parent waits for the
 * child and turns a non-zero or abnormal exit into a failure. A caller that is not root runs the
 * body directly.
 */
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Identity {
    // These values are kept when the system has no passwd entry named nobody.
    uid_t user = 65534;
    gid_t group = 65534;
};

Identity nobody() {
    Identity identity;
    if (const passwd* entry = ::getpwnam("nobody")) {
        identity.user = entry->pw_uid;
        identity.group = entry->pw_gid;
    }
    return identity;
}

bool handOver(const std::string& folder, const Identity& to) {
    // lchown changes a link itself and not its target, so handing a folder over never changes
    // ownership outside it.
    if (::lchown(folder.c_str(), to.user, to.group) != 0) {
        return false;
    }
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (::lchown(it->path().c_str(), to.user, to.group) != 0) {
            return false;
        }
    }
    return !error;
}

[[noreturn]] void runAs(const Identity& identity, const std::vector<std::string>& ownedFolders,
                        const std::function<void()>& body) {
    for (const std::string& folder : ownedFolders) {
        if (!handOver(folder, identity)) {
            std::fprintf(stderr, "cannot hand %s to the unprivileged user\n", folder.c_str());
            ::_exit(3);
        }
    }
    // The order matters: groups and the group id can only be changed while still root, because
    // setuid gives up that right. The geteuid check refuses to go on if root was kept.
    if (::setgroups(0, nullptr) != 0 || ::setgid(identity.group) != 0 ||
        ::setuid(identity.user) != 0 || ::geteuid() == 0) {
        std::perror("cannot become the unprivileged user");
        ::_exit(3);
    }
    body();
    // _exit skips destructors and stdio cleanup, so buffered output is flushed by hand first.
    std::fflush(nullptr);
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
}

} // namespace

void asUnprivilegedUser(const std::vector<std::string>& ownedFolders,
                        const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    // Flushing before fork keeps buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    const Identity identity = nobody();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        runAs(identity, ownedFolders, body);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the checks made as the user " << identity.user << " failed (see above)";
}
