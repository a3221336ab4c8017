#include "core/Locations.h"
#include "core/Model.h"
#include "game/LibraryList.h"
#include "platform/Files.h"
#include "platform/Paths.h"

// Looks for the game in each Steam root, each followed by the libraries its list file names.
std::optional<std::string> Model::findGame() {
    const auto listOf = [](const std::string& root) {
        return readUtf8File(joinPath(root, libraryListRel));
    };
    for (const std::string& candidate :
         candidateLibraries(locations::steamRoots(), listOf, resolvedPath)) {
        std::string contents = joinPath(candidate, gameRelPath);
        if (pathExists(joinPath(contents, gameExecutableRel))) {
            return contents;
        }
    }
    return std::nullopt;
}
