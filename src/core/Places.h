#pragma once

#include <string>
#include <vector>

// Every place the launcher uses, derived from the user's home folder and the launcher's resource
// folder. A value: the entry point computes the process's own once (`placesOfThisProcess`) and
// hands it to the model, which hands each of its parts the places it needs; a test hands a model
// places of its own.
struct Places {
    std::string home;
    // The folders as Linux names them; the desktop's conventions decide them (platform/Os.h).
    std::string dataHome;           // $XDG_DATA_HOME, by default ~/.local/share
    std::string supportDir;         // $XDG_DATA_HOME/TarnveilRecomp
    std::string workingCopy;        // supportDir/src
    std::string logDir;             // $XDG_STATE_HOME/TarnveilRecomp
    std::string launcherExecutable; // the running launcher's program, links resolved
    std::string shippedTree;        // <executable's folder>/../share/tarnveil-launcher/src
    std::string settingsFile;       // $XDG_CONFIG_HOME/TarnveilRecomp/TarnveilRecomp.conf
    std::string digestCache;        // beside the settings: digest-cache
    // Every place Steam keeps its own folder, in the order they are searched: the default folder
    // (~/.local/share/Steam) first, then ~/.steam/steam, the Flatpak's and the Snap's.
    std::vector<std::string> steamRoots;
    // The window's translations: <executable's folder>/../share/tarnveil-launcher/translations
    std::string translations;
    // The window's code: <executable's folder>/../lib/tarnveil-launcher/tarnveil-window.so
    std::string windowModule;
};

// The places of this process's user ($HOME, else the user database) and of its executable, under
// the folder variables of its environment as they are now. Call it after `os::rememberInvocation`.
Places placesOfThisProcess();

// Relative paths inside game bundles and the source trees.
inline constexpr const char* builtAppRel = "build/Tarnveil Remastered.app";
inline constexpr const char* builtExecutableRel = "Contents/MacOS/TarnveilRemastered";
inline constexpr const char* expectedDigestFileRel = "tools/orig.sha256";
inline constexpr const char* buildScriptRel = "tools/launcher_build.sh";
inline constexpr const char* steamArtworkRel = "steam"; // in the shipped tree
