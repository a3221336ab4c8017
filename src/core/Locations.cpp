/*
 * Works out the launcher's fixed paths from the home folder and from where the running executable
 * lies. Each path is a function-local static, which C++ initialises once, thread-safely, on first
 * call. Later paths are built from earlier ones, so the first call of one may compute several.
 */
#include "core/Locations.h"

#include "platform/Os.h"
#include "platform/Paths.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string findHomeFolder() {
    const char* home = std::getenv("HOME");
    // Only an absolute HOME is taken. An unset, empty or relative one falls back to the password
    // database, and failing that to "/".
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    // This holds 16 KiB for the entry's strings; if getpwuid_r finds that too small or finds no
    // entry, "/" is used.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return "/";
}

// <prefix> for the executable at <prefix>/bin, where the window's module is; looked up once.
const std::string& installPrefix() {
    static const std::string value = [] {
        const std::string& executable = locations::launcherExecutable();
        if (executable.empty()) {
            // With no executable path known, the prefix is /nonexistent, and the window module's
            // path is built below it.
            return std::string("/nonexistent");
        }
        // Two components come off the executable: /usr/bin/tarnveil-launcher gives /usr/bin, then
        // /usr.
        return removeLastPathComponent(removeLastPathComponent(executable));
    }();
    return value;
}

// The launcher's resource folder (os::resourceFolder); looked up once.
const std::string& resourceFolder() {
    static const std::string value = [] {
        const std::string& executable = locations::launcherExecutable();
        return executable.empty() ? std::string("/nonexistent/share/tarnveil-launcher")
                                  : os::resourceFolder(executable);
    }();
    return value;
}

} // namespace

namespace locations {

const std::string& homeFolder() {
    static const std::string value = findHomeFolder();
    return value;
}

const std::string& dataHome() {
    static const std::string value = os::dataFolder(homeFolder());
    return value;
}

const std::string& supportDir() {
    static const std::string value = joinPath(dataHome(), "TarnveilRecomp");
    return value;
}

const std::string& srcDir() {
    static const std::string value = joinPath(supportDir(), "src");
    return value;
}

const std::string& logDir() {
    static const std::string value = joinPath(os::logFolder(homeFolder()), "TarnveilRecomp");
    return value;
}

const std::string& launcherExecutable() {
    static const std::string value = os::executablePath();
    return value;
}

const std::string& bundledSrc() {
    static const std::string value = joinPath(resourceFolder(), "src");
    return value;
}

const std::string& translationsDir() {
    static const std::string value = joinPath(resourceFolder(), "translations");
    return value;
}

const std::string& windowModule() {
    static const std::string value =
        joinPath(installPrefix(), "lib/tarnveil-launcher/tarnveil-window.so");
    return value;
}

const std::string& settingsFile() {
    static const std::string value =
        joinPath(os::settingsFolder(homeFolder()), "TarnveilRecomp/TarnveilRecomp.conf");
    return value;
}

const std::string& digestCacheFile() {
    static const std::string value =
        joinPath(removeLastPathComponent(settingsFile()), "digest-cache");
    return value;
}

const std::string& steamDefaultFolder() {
    // Relies on os::steamRoots giving at least one root, since front() of an empty vector is
    // undefined.
    return steamRoots().front();
}

const std::vector<std::string>& steamRoots() {
    static const std::vector<std::string> value = os::steamRoots(homeFolder());
    return value;
}

} // namespace locations
