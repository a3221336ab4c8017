/*
 * Names each shipped image in an account's grid folder as the app id in decimal plus the file's
 * suffix (app id 123 and the icon give 123_icon.png). That one naming gives the icon path a
 * shortcut records, copies shipped images in without replacing any already there, and deletes only
 * grid images whose bytes still equal the shipped file's.
 */
#include "steam/SteamArtwork.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <unistd.h>

namespace {

std::string gridPath(const std::string& gridFolder, std::uint32_t appId,
                     const SteamArtworkFile& file) {
    return joinPath(gridFolder, std::to_string(appId) + file.gridSuffix);
}

// Holds only while icon.png stays the last entry of steamArtworkFiles.
const SteamArtworkFile& iconFile() {
    return steamArtworkFiles[std::size(steamArtworkFiles) - 1];
}

} // namespace

std::string steamIconPath(const std::string& artworkFolder, const std::string& gridFolder,
                          std::uint32_t appId) {
    const std::string icon = gridPath(gridFolder, appId, iconFile());
    // The path is given before copySteamArtwork copies the icon, so a shortcut written first can
    // already name it.
    return isRegularFile(joinPath(artworkFolder, iconFile().shipped)) || isRegularFile(icon)
               ? icon
               : std::string();
}

void copySteamArtwork(const std::string& artworkFolder, const std::string& gridFolder,
                      std::uint32_t appId) {
    for (const SteamArtworkFile& file : steamArtworkFiles) {
        const std::string target = gridPath(gridFolder, appId, file);
        if (pathExists(target)) {
            continue;
        }
        const auto image = readTextFileBytes(joinPath(artworkFolder, file.shipped));
        // What cannot be copied is skipped: Steam shows its own image in its place.
        if (image && !createFolders(gridFolder)) {
            static_cast<void>(writeFileAtomically(target, *image));
        }
    }
}

void removeSteamArtwork(const std::string& artworkFolder, const std::string& gridFolder,
                        std::uint32_t appId) {
    for (const SteamArtworkFile& file : steamArtworkFiles) {
        const std::string target = gridPath(gridFolder, appId, file);
        const auto shipped = readTextFileBytes(joinPath(artworkFolder, file.shipped));
        if (shipped && readTextFileBytes(target) == shipped) {
            ::unlink(target.c_str());
        }
    }
}
