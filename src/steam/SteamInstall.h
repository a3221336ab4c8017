#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a Steam client was installed, which decides how a shortcut of it can start the launcher.
enum class SteamPackaging {
    native,  // Valve's or the distribution's package: starts programs as they are
    flatpak, // Flathub's com.valvesoftware.Steam: in a sandbox, out of it only by flatpak-spawn
    snap,    // the Snap Store's: in a sandbox with no way out to other programs
};

// Tells the packaging by where the Steam folder lies once its links are resolved: the Flatpak's
// under .var/app/com.valvesoftware.Steam/, the Snap's under snap/steam/.
SteamPackaging steamPackagingOf(const std::string& resolvedRoot);

// A Steam account that signed in on this machine: its number and its configuration folder,
// which holds its shortcuts.vdf and its artwork in grid/.
struct SteamAccount {
    std::string id;
    std::string configFolder;
};

// The accounts of the Steam at `root`: each folder userdata/<id> whose name is a number other
// than 0 (the folder of no account), in increasing order of number.
std::vector<SteamAccount> steamAccounts(const std::string& root);

// The Steam folder among `roots` whose libraries (the folder itself and those its list names;
// `listOf` gives a root's list text) hold the game whose game folder is `contentsPath`, a library
// joined with `contentsRel`; paths are compared by `identityOf` (links resolved). A library a list
// names is looked at only when no root's folder or library holds the game by the very path: a
// game the search found asks nothing of the other libraries' drives. Nothing when no root's
// libraries hold it, as for a game chosen by hand elsewhere.
std::optional<std::string> steamRootHoldingGame(
    const std::string& contentsPath, std::string_view contentsRel,
    const std::vector<std::string>& roots,
    const std::function<std::optional<std::string>(const std::string& root)>& listOf,
    const std::function<std::string(const std::string& path)>& identityOf);
