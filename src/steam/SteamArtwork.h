#pragma once

#include <cstdint>
#include <string>

// The artwork a shipped source tree may hold for Steam, in its steam/ folder, and the name Steam
// gives each in an account's config/grid folder for a shortcut's app id.
struct SteamArtworkFile {
    const char* shipped;
    const char* gridSuffix; // after the app id in decimal
};
inline constexpr SteamArtworkFile steamArtworkFiles[] = {
    {"portrait.png", "p.png"}, // the library's capsule, 600 × 900
    {"wide.png", ".png"},      // the wide capsule of recent games, 920 × 430
    {"hero.png", "_hero.png"}, // the banner atop the game's page, 1920 × 620
    {"logo.png", "_logo.png"}, // the title over the banner, transparent around it
    {"icon.png", "_icon.png"}, // the shortcut's icon, which its icon field names
};

// The path the shortcut's icon gets in `gridFolder`: where its icon was copied or already is;
// empty when the tree ships none and none is there.
std::string steamIconPath(const std::string& artworkFolder, const std::string& gridFolder,
                          std::uint32_t appId);

// Copies each image the tree ships into `gridFolder` under the app id's names, the folder made
// when missing. A name already taken keeps its image (it may be one the user chose in Steam);
// what the tree does not ship, or what cannot be copied, is skipped without a word.
void copySteamArtwork(const std::string& artworkFolder, const std::string& gridFolder,
                      std::uint32_t appId);

// Removes from `gridFolder` the images under the app id's names that are the tree's own, byte
// for byte; images the user put there stay.
void removeSteamArtwork(const std::string& artworkFolder, const std::string& gridFolder,
                        std::uint32_t appId);
