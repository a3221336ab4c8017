/*
 * Works out every path the launcher uses for the running process. It finds the home folder, asks
 * the platform helpers for the data, log and settings folders, and joins the launcher's own
 * subfolders under them. The resource folder and the install prefix come from the executable's
 * path. When that path is empty, both point under /nonexistent, so nothing the launcher looks for
 * is found there.
 */
#include "core/Places.h"

#include "platform/Os.h"
#include "platform/Paths.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

// $HOME is used only when it is an absolute path. Otherwise the user database entry for the real
// user id is used, and "/" is the answer when neither gives a folder.
std::string findHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    // The entry's strings live in this buffer. When they do not fit in 16384 bytes, getpwuid_r
    // returns nonzero and the result falls through to "/".
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return "/";
}

} // namespace

Places placesOfThisProcess() {
    Places places;
    places.home = findHomeFolder();
    places.dataHome = os::dataFolder(places.home);
    places.supportDir = joinPath(places.dataHome, "TarnveilRecomp");
    places.workingCopy = joinPath(places.supportDir, "src");
    places.logDir = joinPath(os::logFolder(places.home), "TarnveilRecomp");
    places.launcherExecutable = os::executablePath();
    // The executable at <prefix>/bin; the window's module is under <prefix>/lib.
    const std::string& executable = places.launcherExecutable;
    const std::string resources = executable.empty() ? "/nonexistent/share/tarnveil-launcher"
                                                     : os::resourceFolder(executable);
    // This drops two components from the executable's path: /usr/bin/launcher becomes /usr/bin,
    // then /usr.
    const std::string prefix = executable.empty()
                                   ? "/nonexistent"
                                   : removeLastPathComponent(removeLastPathComponent(executable));
    places.shippedTree = joinPath(resources, "src");
    places.translations = joinPath(resources, "translations");
    places.windowModule = joinPath(prefix, "lib/tarnveil-launcher/tarnveil-window.so");
    places.settingsFile =
        joinPath(os::settingsFolder(places.home), "TarnveilRecomp/TarnveilRecomp.conf");
    // The digest cache sits in the same folder as the settings file.
    places.digestCache = joinPath(removeLastPathComponent(places.settingsFile), "digest-cache");
    places.steamRoots = os::steamRoots(places.home);
    return places;
}
