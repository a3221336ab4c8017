#pragma once

#include "platform/Descriptor.h"
#include "platform/Failure.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Whether any kind of entry exists at `path`, following symbolic links.
bool pathExists(const std::string& path);

// Whether a regular file is at `path`, following symbolic links.
bool isRegularFile(const std::string& path);

// Whether a program named `name` is in one of the folders that `searchPath` lists as PATH does
// (separated by ":", an empty entry the current folder): a regular file there, following links,
// that this process may execute. No shell or other program is started to tell.
bool programOnSearchPath(std::string_view name, std::string_view searchPath);

// What the symbolic link at `path` names, as the link holds it; nothing when `path` is no link.
std::optional<std::string> symbolicLinkTarget(const std::string& path);

// The path with every symbolic link and "." or ".." resolved; the path unchanged when it cannot
// be resolved (nothing there, no permission).
std::string resolvedPath(const std::string& path);

// Text files the launcher reads (the library list, the expected digest, VERSION, the stamp) are
// small; a larger one counts as unreadable, and no more of it than this is read into memory.
inline constexpr std::size_t textFileLimit = std::size_t{16} << 20;

// The whole file as text, or nothing when it is missing, unreadable, not a regular file (a FIFO,
// a device, a folder), larger than `textFileLimit` or not valid UTF-8.
std::optional<std::string> readUtf8File(const std::string& path);

// The same file's bytes as they are, whether UTF-8 or not.
std::optional<std::string> readTextFileBytes(const std::string& path);

// Opens `path`, following links, for reading when it is a regular file, without waiting for a
// FIFO's writer; nothing open for anything else.
Descriptor openRegularFile(const std::string& path);

// Replaces `path` with `content` atomically: a temporary file in the same folder, flushed to
// disk, then renamed over the old one, and the folder flushed so that the rename lasts. Removes
// the temporary files that earlier writes cut short left there. A failure says why; one before
// the rename leaves the old file as it was.
[[nodiscard]] std::optional<Failure> writeFileAtomically(const std::string& path,
                                                         const std::string& content);

// Creates `path` and every missing parent folder. An existing folder is no error.
[[nodiscard]] std::optional<Failure> createFolders(const std::string& path);

// Creates `path` as a new, empty regular file open for writing and returns it, or nothing open.
// Whatever was at `path` before (an older file, a link, a FIFO) is removed first, never opened or
// written through: a process that still writes to the older file keeps writing there.
Descriptor createFreshFile(const std::string& path);

// Reads at most `limit` bytes, retrying an interrupted read: the count, 0 at the end, -1 on an
// error.
long readSome(int fd, void* buffer, std::size_t limit);

// Writes all of `bytes`, retrying short and interrupted writes; false on an error.
bool writeAll(int fd, const char* bytes, std::size_t size);

// Copies what is left to read of `from` to `to` through a buffer; false on an error.
bool copyRest(int from, int to);
