#include "core/Locations.h"

#include "platform/Paths.h"

#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

std::string findHomeFolder() {
    std::string home = absoluteVariable("HOME");
    if (!home.empty()) {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return "/";
}

// An XDG base folder: the variable when it holds an absolute path, else the home-relative default.
std::string xdgFolder(const char* variable, const char* homeRelativeDefault) {
    std::string folder = absoluteVariable(variable);
    return folder.empty() ? joinPath(locations::homeFolder(), homeRelativeDefault) : folder;
}

// <prefix> for the executable at <prefix>/bin; looked up once.
const std::string& installPrefix() {
    static const std::string value = [] {
        const std::string& executable = locations::launcherExecutable();
        if (executable.empty()) {
            return std::string("/nonexistent");
        }
        return removeLastPathComponent(removeLastPathComponent(executable));
    }();
    return value;
}

const std::string& resourceFolder() {
    static const std::string value = joinPath(installPrefix(), "share/tarnveil-launcher");
    return value;
}

} // namespace

namespace locations {

const std::string& homeFolder() {
    static const std::string value = findHomeFolder();
    return value;
}

const std::string& dataHome() {
    static const std::string value = xdgFolder("XDG_DATA_HOME", ".local/share");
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
    static const std::string value =
        joinPath(xdgFolder("XDG_STATE_HOME", ".local/state"), "TarnveilRecomp");
    return value;
}

const std::string& launcherExecutable() {
    static const std::string value = [] {
        char buffer[PATH_MAX];
        const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
    }();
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
        joinPath(xdgFolder("XDG_CONFIG_HOME", ".config"), "TarnveilRecomp/TarnveilRecomp.conf");
    return value;
}

const std::string& digestCacheFile() {
    static const std::string value =
        joinPath(removeLastPathComponent(settingsFile()), "digest-cache");
    return value;
}

const std::string& steamDefaultFolder() {
    static const std::string value = joinPath(homeFolder(), ".local/share/Steam");
    return value;
}

const std::vector<std::string>& steamRoots() {
    static const std::vector<std::string> value{
        steamDefaultFolder(),
        joinPath(homeFolder(), ".steam/steam"),
        joinPath(homeFolder(), ".var/app/com.valvesoftware.Steam/.local/share/Steam"),
        joinPath(homeFolder(), "snap/steam/common/.local/share/Steam"),
    };
    return value;
}

} // namespace locations
