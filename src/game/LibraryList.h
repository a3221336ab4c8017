#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The library folders named in the text of Steam's library folder list, in file order: from each
// line holding the quoted word "path", the fourth piece between double quotes, unchanged.
std::vector<std::string> libraryFoldersFromList(std::string_view listText);

// The library folders to search for the game, in order: each Steam root followed by the folders
// its own list names. `listOf` gives a root's list text (nothing when it has none); a folder whose
// `identityOf` (the path with links resolved) was met before is left out, so each is tried once.
std::vector<std::string>
candidateLibraries(const std::vector<std::string>& roots,
                   const std::function<std::optional<std::string>(const std::string& root)>& listOf,
                   const std::function<std::string(const std::string& folder)>& identityOf);
