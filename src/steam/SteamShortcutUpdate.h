#pragma once

#include "steam/RunningSteam.h"
#include "steam/Shortcuts.h"
#include "steam/SteamInstall.h"
#include "steam/SteamShortcutOutcome.h"

#include <optional>
#include <string>
#include <vector>

// The name the shortcut has in Steam: the launcher's own, as its desktop entry names it.
inline constexpr const char* steamShortcutName = "Tarnveil Zozezo";

// What the shortcut starts and what goes with it.
struct LauncherStart {
    std::string launcherPath;  // the launcher's program
    std::string homeFolder;    // where a sandboxed Steam starts it
    std::string artworkFolder; // the shipped tree's steam/ folder
};

// The shortcut that starts the launcher with --from-steam from a Steam installed as
// `packaging`: directly, or from Flathub's Steam through `flatpak-spawn --host`. Without an icon.
SteamShortcut launcherShortcut(SteamPackaging packaging, const LauncherStart& start);

// Adds the launcher's shortcut to every account of the Steam at `root`, with the artwork the tree
// ships. Nothing is written while Steam runs (`running`), when that Steam could not start the
// launcher (a Snap's, a Flatpak's that may not start programs outside its sandbox, a launcher
// path a shortcut cannot carry), or when any account's shortcuts.vdf cannot be read, does not
// parse, is a link to a file that does not exist or may not be written: every file is read,
// parsed and checked before the first is written, and written to every account or to none
// (`writeAccountFiles`, steam/AccountFiles.h). Each file is replaced atomically and keeps its
// permissions; before the first change a file that holds more than the launcher's own shortcut
// gets one backup beside it, shortcuts.vdf.bak, which is never written again. A file that would
// not change is not written.
SteamShortcutOutcome addLauncherToSteam(const std::string& root, bool flatpakMayStartHostPrograms,
                                        const LauncherStart& start,
                                        const std::optional<RunningSteam>& running);

// Removes the launcher's shortcuts, and the tree's artwork for them, from every account of every
// Steam at `roots` (each folder once); every other entry stays. Nothing is written while Steam
// runs or when a file cannot be read or does not parse; written as `addLauncherToSteam` writes.
SteamShortcutOutcome removeLauncherFromSteam(const std::vector<std::string>& roots,
                                             const LauncherStart& start,
                                             const std::optional<RunningSteam>& running);
