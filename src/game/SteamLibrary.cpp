/*
 * Finds the game's Contents folder by trying Steam's default folder and then each library its list
 * names, looking for the game executable in each.
 */
#include "game/SteamLibrary.h"

#include "core/Locations.h"
#include "core/Model.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

std::vector<std::string> libraryFoldersFromList(std::string_view listText) {
    std::vector<std::string> folders;
    for (const std::string& line : splitAtCharacters(listText, {"\n"})) {
        if (!containsCharacters(line, "\"path\"")) {
            continue;
        }
        std::vector<std::string> pieces = splitAtCharacters(line, {"\""});
        if (pieces.size() >= 4) {
            folders.push_back(std::move(pieces[3]));
        }
    }
    return folders;
}

std::optional<std::string> Model::findGame() {
    const std::string& steam = locations::steamDefaultFolder();
    std::vector<std::string> candidates{steam};
    // When the list cannot be read, only the default folder is searched.
    if (const auto list = readUtf8File(joinPath(steam, libraryListRel))) {
        for (std::string& folder : libraryFoldersFromList(*list)) {
            candidates.push_back(std::move(folder));
        }
    }
    // Candidates are tried in order, the default folder first; nothing is returned when none holds
    // the executable.
    for (const std::string& candidate : candidates) {
        std::string contents = joinPath(candidate, gameRelPath);
        if (pathExists(joinPath(contents, gameExecutableRel))) {
            return contents;
        }
    }
    return std::nullopt;
}
