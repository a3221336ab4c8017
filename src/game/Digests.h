#pragma once

#include "platform/FileIdentity.h"

#include <optional>
#include <string>
#include <string_view>

// The expected digest held in a digest file's text: its first space-separated word, untrimmed.
std::string expectedDigestFromText(std::string_view text);

// A file's SHA-256, and the identity under which it may be kept for the next start.
struct FileDigest {
    // 64 lowercase hexadecimal digits; empty when the file could not be opened.
    std::string digest;
    // The file's identity while it was read, present only when the digest is that of the file
    // as long as the identity stays: the whole file was read, nothing about it changed meanwhile,
    // and it had settled before the reading began (`settledBefore`).
    std::optional<FileIdentity> identity;
};

// Hashes a file, read in 4 MiB blocks. The digest is empty when the file cannot be opened or is
// not a regular file (a FIFO, a device, a folder); a read error ends the input like the end of
// the file.
FileDigest hashFile(const std::string& filePath);
