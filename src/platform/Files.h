#pragma once

#include <optional>
#include <string>

// Whether any kind of entry exists at `path`, following symbolic links.
bool pathExists(const std::string& path);

// The whole file as text, or nothing when it is missing, unreadable, not a regular file (a FIFO,
// a device, a folder) or not valid UTF-8.
std::optional<std::string> readUtf8File(const std::string& path);

// Replaces `path` with `content` atomically: a temporary file in the same folder, flushed to
// disk, then renamed over the old one. Returns false (leaving the old file) on any failure.
bool writeFileAtomically(const std::string& path, const std::string& content);

// Creates `path` and every missing parent folder. An existing folder is no error.
bool createFolders(const std::string& path);
