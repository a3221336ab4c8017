#pragma once

#include "platform/Files.h"

#include <string>
#include <vector>

// Whole-tree file operations. None of them ever follows a symbolic link below the path it is
// given: a link is listed, copied and removed as the link itself. Each says why it failed
// (platform/Failure.h).

// The names of the direct entries of `folder`, hidden ones included, in the order the file
// system lists them. Fails when the folder cannot be listed.
[[nodiscard]] std::optional<Failure> listFolder(const std::string& folder,
                                                std::vector<std::string>& names);

// Whether `inner` is the folder `outer` or lies somewhere inside it, judged by identity (device
// and inode) with every link resolved. A path that does not exist yet counts by its nearest
// existing parent; a missing `outer` holds nothing.
bool liesWithin(const std::string& inner, const std::string& outer);

// Creates `folder` and its missing parents, replacing a symbolic link at `folder` itself (never
// what it points to) with a new folder. Links among the parents are followed. An existing folder
// of the caller's own gets its owner's read, write and search permissions back where it lacked
// them.
[[nodiscard]] std::optional<Failure> makeOwnFolder(const std::string& folder);

// Removes the entry `name` of `folder`, a folder with everything under it. A folder on which
// another file system is mounted is not entered: the removal fails there and names it. A folder
// of the caller's own below `folder` whose owner lacks permissions gets them before it is
// emptied. `folder` itself must not be a symbolic link.
[[nodiscard]] std::optional<Failure> removeEntry(const std::string& folder,
                                                 const std::string& name);

// Copies the entry `name` of `fromFolder` to the same name in `toFolder`, a folder with
// everything under it: permissions kept, with the owner's write permission added (the owner's
// full access on folders), as a copy that does not preserve modes gives; links copied as links.
// Fails when the destination already exists or `toFolder` is a symbolic link.
[[nodiscard]] std::optional<Failure>
copyEntry(const std::string& fromFolder, const std::string& toFolder, const std::string& name);
