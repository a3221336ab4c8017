#include "PrivateMount.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

std::string mountPrivateTmpfs(const std::string& folder, const std::string& size) {
    static const std::string namespaceError = []() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0) {
            return std::string("cannot make a mount namespace: ") + std::strerror(errno);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("cannot make mounts private: ") + std::strerror(errno);
        }
        return {};
    }();
    if (!namespaceError.empty()) {
        return namespaceError;
    }
    const std::string options = "size=" + size;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    return {};
}
