#include "platform/Os.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

// An XDG base folder: the variable when it holds an absolute path, else the home-relative default.
std::string xdgFolder(const char* variable, const std::string& home, const char* homeRelative) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] == '/' ? std::string(value) : joinPath(home, homeRelative);
}

} // namespace

namespace os {

std::string dataFolder(const std::string& home) {
    return xdgFolder("XDG_DATA_HOME", home, ".local/share");
}

std::string logFolder(const std::string& home) {
    return xdgFolder("XDG_STATE_HOME", home, ".local/state");
}

std::string settingsFolder(const std::string& home) {
    return xdgFolder("XDG_CONFIG_HOME", home, ".config");
}

// Steam's own folder (always under the home folder, whatever XDG_DATA_HOME says), the folder its
// older installations linked, the Flatpak's and the Snap's.
std::vector<std::string> steamRoots(const std::string& home) {
    return {
        joinPath(home, ".local/share/Steam"),
        joinPath(home, ".steam/steam"),
        joinPath(home, ".var/app/com.valvesoftware.Steam/.local/share/Steam"),
        joinPath(home, "snap/steam/common/.local/share/Steam"),
    };
}

std::string resourceFolder(const std::string& executable) {
    const std::string prefix = removeLastPathComponent(removeLastPathComponent(executable));
    return joinPath(prefix, "share/tarnveil-launcher");
}

// A C compiler on PATH; PackageKit installs one, the desktop's own dialogs taking it from there.
bool compilerInstalled() {
    const char* const searchPath = std::getenv("PATH");
    return searchPath != nullptr && programOnSearchPath("cc", searchPath);
}

Command toolsInstall() {
    return {"pkcon", {"install", "--noninteractive", "gcc"}};
}

const char* const toolsMissingText =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Building needs a C compiler.");
const char* const versionLeadText =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Native recompilation \u00B7 ");

} // namespace os
