#include "game/LibraryList.h"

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
