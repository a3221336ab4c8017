/*
 * Lets the user pick the game's app bundle through the desktop folder chooser, makes its Contents
 * folder the game path, and checks the game again.
 */
#include "core/DesktopServices.h"
#include "core/Locations.h"
#include "core/Model.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace {

// The games folder of the first Steam root that has one.
std::optional<std::string> steamGamesFolder() {
    for (const std::string& root : locations::steamRoots()) {
        std::string common = joinPath(root, "steamapps/common");
        if (pathExists(common)) {
            return common;
        }
    }
    return std::nullopt;
}

} // namespace

void Model::chooseGame() {
    // With no desktop services there is no chooser, so the path stays as it is.
    if (desktop_ == nullptr) {
        return;
    }
    std::string start;
    if (!gamePath_.empty()) {
        // For "/a/Tarnveil Remastered.app/Contents" the chooser starts at "/a/Tarnveil
        // Remastered.app".
        start = removeLastPathComponent(gamePath_);
    } else {
        start = steamGamesFolder().value_or(locations::homeFolder());
    }
    const auto chosen = desktop_->chooseFolder(
        "Choose \u201CTarnveil Remastered.app\u201D from your Steam library", start);
    if (!chosen) {
        return;
    }
    publish(gamePath_, joinPath(*chosen, "Contents"));
    checkGame();
}
