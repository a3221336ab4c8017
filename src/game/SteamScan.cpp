#include "core/Locations.h"
#include "core/Model.h"
#include "game/LibraryList.h"
#include "platform/Files.h"
#include "platform/Paths.h"

// Looks for the game in the default Steam folder, then in the libraries its list file names.
std::optional<std::string> Model::findGame() {
    const std::string& steam = locations::steamDefaultFolder();
    std::vector<std::string> candidates{steam};
    if (const auto list = readUtf8File(joinPath(steam, libraryListRel))) {
        for (std::string& folder : libraryFoldersFromList(*list)) {
            candidates.push_back(std::move(folder));
        }
    }
    for (const std::string& candidate : candidates) {
        std::string contents = joinPath(candidate, gameRelPath);
        if (pathExists(joinPath(contents, gameExecutableRel))) {
            return contents;
        }
    }
    return std::nullopt;
}
