/*
 * Picks library folder paths out of Steam's library list by splitting lines and quotes, then
 * merges them with the Steam roots into one ordered list with repeats dropped by their identity.
 */
#include "game/LibraryList.h"

#include "platform/Characters.h"

#include <set>

std::vector<std::string> libraryFoldersFromList(std::string_view listText) {
    std::vector<std::string> folders;
    for (const std::string& line : splitAtCharacters(listText, {"\n"})) {
        if (!containsCharacters(line, "\"path\"")) {
            continue;
        }
        // The fourth piece between quotes is taken as the folder; a matching line with fewer
        // pieces adds nothing.
        std::vector<std::string> pieces = splitAtCharacters(line, {"\""});
        if (pieces.size() >= 4) {
            folders.push_back(std::move(pieces[3]));
        }
    }
    return folders;
}

std::vector<std::string>
candidateLibraries(const std::vector<std::string>& roots,
                   const std::function<std::optional<std::string>(const std::string& root)>& listOf,
                   const std::function<std::string(const std::string& folder)>& identityOf) {
    std::vector<std::string> candidates;
    std::set<std::string> seen;
    const auto add = [&](std::string folder) {
        // Repeats are judged by `identityOf`, but the folder is kept as given, so the first
        // spelling wins and the roots' order holds.
        if (seen.insert(identityOf(folder)).second) {
            candidates.push_back(std::move(folder));
        }
    };
    for (const std::string& root : roots) {
        add(root);
        if (const auto list = listOf(root)) {
            for (std::string& folder : libraryFoldersFromList(*list)) {
                add(std::move(folder));
            }
        }
    }
    return candidates;
}
