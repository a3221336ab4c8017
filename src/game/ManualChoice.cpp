#include "core/DesktopServices.h"
#include "core/Locations.h"
#include "core/Model.h"
#include "platform/Files.h"
#include "platform/Paths.h"

void Model::chooseGame() {
    if (desktop_ == nullptr) {
        return;
    }
    std::string start;
    if (!gamePath_.empty()) {
        start = removeLastPathComponent(gamePath_);
    } else {
        const std::string common = joinPath(locations::steamDefaultFolder(), "steamapps/common");
        start = pathExists(common) ? common : locations::homeFolder();
    }
    const auto chosen = desktop_->chooseFolder(
        "Choose \u201CTarnveil Remastered.app\u201D from your Steam library", start);
    if (!chosen) {
        return;
    }
    publish(gamePath_, joinPath(*chosen, "Contents"));
    checkGame();
}
