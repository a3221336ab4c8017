#pragma once

#include <optional>
#include <string>
#include <vector>

// Whole-tree file operations for staging. None of them ever follows a symbolic link below the
// path it is given: a link is listed, copied and removed as the link itself. A failure is
// returned as the system's reason and the path it concerns, for example
// "File exists: /home/me/.local/share/TarnveilRecomp/src/venv"; nothing means success.
using FileError = std::optional<std::string>;

// The names of the direct entries of `folder`, hidden ones included, in the order the file
// system lists them. Fails when the folder cannot be listed.
FileError listFolder(const std::string& folder, std::vector<std::string>& names);

// Whether `inner` is the folder `outer` or lies somewhere inside it, judged by identity (device
// and inode) with every link resolved. A path that does not exist yet counts by its nearest
// existing parent; a missing `outer` holds nothing.
bool liesWithin(const std::string& inner, const std::string& outer);

// Creates `folder` and its missing parents, replacing a symbolic link at `folder` itself (never
// what it points to) with a new folder. Links among the parents are followed.
FileError makeOwnFolder(const std::string& folder);

// Removes the entry `name` of `folder`, a folder with everything under it. A folder on which
// another file system is mounted is not entered: the removal fails there and names it.
// `folder` itself must not be a symbolic link.
FileError removeEntry(const std::string& folder, const std::string& name);

// Copies the entry `name` of `fromFolder` to the same name in `toFolder`, a folder with
// everything under it: permissions kept, links copied as links. Fails when the destination
// already exists or `toFolder` is a symbolic link.
FileError copyEntry(const std::string& fromFolder, const std::string& toFolder,
                    const std::string& name);
