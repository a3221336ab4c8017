#pragma once

#include <string>
#include <vector>

// The launcher's fixed places, derived from the user's home folder and the launcher's resource
// folder. Each is computed once, on first use (safe from any thread), and never changes after.
namespace locations {

const std::string& homeFolder();
// The folders as Linux names them; the desktop's conventions decide them (platform/Os.h).
const std::string& dataHome();           // $XDG_DATA_HOME, by default ~/.local/share
const std::string& supportDir();         // $XDG_DATA_HOME/TarnveilRecomp
const std::string& srcDir();             // supportDir/src
const std::string& logDir();             // $XDG_STATE_HOME/TarnveilRecomp
const std::string& launcherExecutable(); // the running launcher's program, links resolved
const std::string& bundledSrc();         // <executable's folder>/../share/tarnveil-launcher/src
const std::string& settingsFile();       // $XDG_CONFIG_HOME/TarnveilRecomp/TarnveilRecomp.conf
const std::string& digestCacheFile();    // beside the settings: digest-cache
const std::string& steamDefaultFolder(); // ~/.local/share/Steam
// Every place Steam keeps its own folder, in the order they are searched: the default folder
// first, then ~/.steam/steam, the Flatpak's and the Snap's.
const std::vector<std::string>& steamRoots();
// The window's translations: <executable's folder>/../share/tarnveil-launcher/translations
const std::string& translationsDir();
// The window's code: <executable's folder>/../lib/tarnveil-launcher/tarnveil-window.so
const std::string& windowModule();

} // namespace locations

// Relative paths inside Steam libraries, game bundles and the source trees.
inline constexpr const char* builtAppRel = "build/Tarnveil Remastered.app";
inline constexpr const char* builtExecutableRel = "Contents/MacOS/TarnveilRemastered";
inline constexpr const char* versionFileRel = "VERSION";
inline constexpr const char* expectedDigestFileRel = "tools/orig.sha256";
inline constexpr const char* buildScriptRel = "tools/launcher_build.sh";
inline constexpr const char* steamArtworkRel = "steam"; // in the shipped tree
