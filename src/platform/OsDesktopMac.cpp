#include "platform/Os.h"

#include "platform/ChildProcess.h"
#include "platform/Paths.h"

#include <QtGlobal>

// macOS's conventions. Written for a macOS build, which takes this file in place of
// OsDesktopLinux.cpp; never compiled on the systems the launcher is built and tested on.

namespace os {

std::string dataFolder(const std::string& home) {
    return joinPath(home, "Library/Application Support");
}

std::string logFolder(const std::string& home) {
    return joinPath(home, "Library/Logs");
}

// The launcher's own settings file, in the folder of the system's preferences.
std::string settingsFolder(const std::string& home) {
    return joinPath(home, "Library/Preferences");
}

std::vector<std::string> steamRoots(const std::string& home) {
    return {joinPath(home, "Library/Application Support/Steam")};
}

// The executable is <bundle>.app/Contents/MacOS/<program>; its resources are in
// <bundle>.app/Contents/Resources.
std::string resourceFolder(const std::string& executable) {
    return joinPath(removeLastPathComponent(removeLastPathComponent(executable)), "Resources");
}

// xcrun finds clang only where Apple's Command Line Tools (or Xcode) are installed; xcode-select
// shows the system's own dialog that installs them.
bool compilerInstalled() {
    ChildSpec locator;
    locator.program = "/usr/bin/xcrun";
    locator.arguments = {"-f", "clang"};
    locator.standardOutput = StreamTarget::discarded();
    locator.standardError = StreamTarget::discarded();
    const StartedChild child = startChild(locator);
    return child.started() && waitForExit(child.pid).succeeded();
}

Command toolsInstall() {
    return {"/usr/bin/xcode-select", {"--install"}};
}

const char* const toolsMissingText =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Building needs Apple\u2019s Command Line Tools.");
const char* const versionLeadText =
    QT_TRANSLATE_NOOP("TarnveilLauncher", "Native Apple Silicon recompilation \u00B7 ");

} // namespace os
