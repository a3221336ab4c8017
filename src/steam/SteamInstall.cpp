/*
 * Finds the Steam installs and accounts a shortcut can go to: the packaging from where the
 * resolved Steam folder lies, the accounts from numbered folders under userdata, and the Steam
 * holding a game by comparing its folder with each root's libraries, cheaply first and by
 * resolving every listed library only after that.
 */
#include "steam/SteamInstall.h"

#include "game/LibraryList.h"
#include "platform/Paths.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Accepts one to ten digits that are not all zeros: "12345678" passes, while "0", "000", "." and
// ".." do not.
bool isAccountNumber(std::string_view name) {
    return !name.empty() && name.size() <= 10 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           name.find_first_not_of('0') != std::string_view::npos;
}

bool isFolder(const std::string& path) {
    // stat follows links, so a link to a folder counts as one.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

SteamPackaging steamPackagingOf(const std::string& resolvedRoot) {
    // The added slash lets a root ending in the marker match: "/home/u/snap/steam" becomes
    // "/home/u/snap/steam/", which holds "/snap/steam/".
    const std::string path = resolvedRoot + "/";
    if (path.find("/.var/app/com.valvesoftware.Steam/") != std::string::npos) {
        return SteamPackaging::flatpak;
    }
    if (path.find("/snap/steam/") != std::string::npos) {
        return SteamPackaging::snap;
    }
    return SteamPackaging::native;
}

std::vector<SteamAccount> steamAccounts(const std::string& root) {
    const std::string userdata = joinPath(root, "userdata");
    std::vector<SteamAccount> accounts;
    DIR* listing = ::opendir(userdata.c_str());
    if (listing == nullptr) {
        return accounts;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        const std::string folder = joinPath(userdata, name);
        if (isAccountNumber(name) && isFolder(folder)) {
            accounts.push_back({name, joinPath(folder, "config")});
        }
    }
    ::closedir(listing);
    // Length first, then characters, gives numeric order for names without leading zeros: "9"
    // comes before "10".
    std::sort(accounts.begin(), accounts.end(), [](const SteamAccount& a, const SteamAccount& b) {
        return a.id.size() != b.id.size() ? a.id.size() < b.id.size() : a.id < b.id;
    });
    return accounts;
}

std::optional<std::string> steamRootHoldingGame(
    const std::string& contentsPath, std::string_view contentsRel,
    const std::vector<std::string>& roots,
    const std::function<std::optional<std::string>(const std::string& root)>& listOf,
    const std::function<std::string(const std::string& path)>& identityOf) {
    if (contentsPath.empty()) {
        return std::nullopt;
    }
    const std::string game = identityOf(contentsPath);
    const auto librariesOf = [&](const std::string& root) {
        std::vector<std::string> libraries{root};
        if (const auto list = listOf(root)) {
            const auto named = libraryFoldersFromList(*list);
            libraries.insert(libraries.end(), named.begin(), named.end());
        }
        return libraries;
    };
    const auto holds = [&](const std::string& library) {
        return identityOf(joinPath(library, contentsRel)) == game;
    };
    // First without a look at the libraries a list names, which may be on drives that are slow to
    // answer or gone: the game's path is usually one of them joined with the game's folder, as
    // the search that found it wrote it.
    for (const std::string& root : roots) {
        const auto libraries = librariesOf(root);
        // This first pass resolves only the root's own game path; listed libraries are matched by
        // plain string, with begin() + 1 skipping the root itself, so no listed library's drive is
        // touched.
        if (holds(root) ||
            std::any_of(libraries.begin() + 1, libraries.end(), [&](const auto& library) {
                return joinPath(library, contentsRel) == contentsPath;
            })) {
            return root;
        }
    }
    // Only when no root matched does this pass resolve every library, root included, which catches
    // a game path reached through links.
    for (const std::string& root : roots) {
        const auto libraries = librariesOf(root);
        if (std::any_of(libraries.begin(), libraries.end(), holds)) {
            return root;
        }
    }
    return std::nullopt;
}
