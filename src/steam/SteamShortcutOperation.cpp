#include "steam/SteamShortcutOperation.h"

#include "game/GamePaths.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "steam/FlatpakPermission.h"
#include "steam/SteamInstall.h"

#include <algorithm>

namespace {

// Where each kind of Steam keeps its pid file: in the home folder, or in the one its sandbox
// gives it.
std::optional<RunningSteam> runningSteam(const SteamPlaces& places) {
    const std::string& home = places.launcher.homeFolder;
    return findRunningSteam("/proc",
                            {joinPath(home, ".steam/steam.pid"),
                             joinPath(home, ".var/app/com.valvesoftware.Steam/.steam/steam.pid"),
                             joinPath(home, "snap/steam/common/.steam/steam.pid")},
                            places.steamRoots);
}

// The Steam whose libraries hold the game; else the first one with an account, else the default.
std::string steamRootFor(const std::string& gamePath, const std::vector<std::string>& roots) {
    const auto holding = steamRootHoldingGame(
        gamePath, gameRelPath, roots,
        [](const std::string& root) { return readUtf8File(joinPath(root, libraryListRel)); },
        resolvedPath);
    if (holding) {
        return *holding;
    }
    const auto withAccount = std::find_if(roots.begin(), roots.end(), [](const std::string& root) {
        return !steamAccounts(root).empty();
    });
    return withAccount != roots.end() ? *withAccount : roots.front();
}

} // namespace

SteamShortcutOutcome addShortcutToSteam(const SteamPlaces& places, const std::string& gamePath) {
    const bool flatpakMayStart = flatpakMayStartHostPrograms(
        flatpakSteamKeyFiles("/var/lib/flatpak", joinPath(places.dataHome, "flatpak")));
    return addLauncherToSteam(steamRootFor(gamePath, places.steamRoots), flatpakMayStart,
                              places.launcher, runningSteam(places));
}

SteamShortcutOutcome removeShortcutsFromSteam(const SteamPlaces& places) {
    return removeLauncherFromSteam(places.steamRoots, places.launcher, runningSteam(places));
}
