#include "core/Model.h"
#include "game/GamePaths.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "steam/FlatpakPermission.h"
#include "steam/SteamInstall.h"
#include "steam/SteamShortcutUpdate.h"

#include <algorithm>

namespace {

// The launcher's artwork for Steam, in the shipped tree.
constexpr const char* steamArtworkRel = "steam";

LauncherStart launcherStart(const Places& places) {
    return {places.launcherExecutable, places.home, joinPath(places.shippedTree, steamArtworkRel)};
}

// Where each kind of Steam keeps its pid file: in the home folder, or in the one its sandbox
// gives it.
std::optional<RunningSteam> runningSteam(const Places& places) {
    const std::string& home = places.home;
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

void Model::addToSteam() {
    const bool flatpakMayStart = flatpakMayStartHostPrograms(
        flatpakSteamKeyFiles("/var/lib/flatpak", joinPath(places_.dataHome, "flatpak")));
    publish(steamShortcut_,
            addLauncherToSteam(steamRootFor(gameCheck_.path(), places_.steamRoots), flatpakMayStart,
                               launcherStart(places_), runningSteam(places_)));
}

void Model::removeFromSteam() {
    publish(steamShortcut_, removeLauncherFromSteam(places_.steamRoots, launcherStart(places_),
                                                    runningSteam(places_)));
}
