/*
 * Gives tmpfs and bind mounts a mount namespace of the process's own, made on the first call; each
 * helper checks that namespace's result first and returns its error unchanged, so after one
 * failure every later call fails the same way.
 */
#include "PrivateMount.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

// Moves this process into a mount namespace of its own, once; why it could not, or empty.
const std::string& privateNamespaceError() {
    // The static is set once, so the namespace is never unshared twice; making every mount under /
    // private keeps new mounts from propagating back to the outer namespace.
    static const std::string error = []() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0) {
            return std::string("cannot make a mount namespace: ") + std::strerror(errno);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("cannot make mounts private: ") + std::strerror(errno);
        }
        return {};
    }();
    return error;
}

} // namespace

std::string mountPrivateTmpfs(const std::string& folder, const std::string& size) {
    if (!privateNamespaceError().empty()) {
        return privateNamespaceError();
    }
    const std::string options = "size=" + size;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    return {};
}

std::string bindPrivately(const std::string& source, const std::string& folder) {
    if (!privateNamespaceError().empty()) {
        return privateNamespaceError();
    }
    if (::mount(source.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        return std::string("cannot bind a folder: ") + std::strerror(errno);
    }
    return {};
}
