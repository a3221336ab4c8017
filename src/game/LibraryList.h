#pragma once

#include <string>
#include <string_view>
#include <vector>

// The library folders named in the text of Steam's library folder list, in file order: from each
// line holding the quoted word "path", the fourth piece between double quotes, unchanged.
std::vector<std::string> libraryFoldersFromList(std::string_view listText);
