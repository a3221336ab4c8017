#pragma once

#include "platform/Failure.h"
#include "platform/FileIdentity.h"

#include <optional>
#include <string>
#include <string_view>

// The expected digest held in a digest file's text: its first space-separated word, untrimmed.
std::string expectedDigestFromText(std::string_view text);

struct FileDigest {
    std::string digest;               // 64 lowercase hexadecimal digits; empty when there is none
    std::optional<Failure> readError; // why the file could not be read to its end
    // The file's identity while it was read, present only when the digest is that of the file
    // as long as the identity stays: the whole file was read, nothing about it changed meanwhile,
    // and it had settled before the reading began (`settledBefore`).
    std::optional<FileIdentity> identity;
};

// The SHA-256 of a file, read in 4 MiB blocks. No digest and no error when the file cannot be
// opened or is not a regular file (a FIFO, a device, a folder); a read error part way (a failing
// disk, a drive pulled out) gives no digest but the system's reason.
FileDigest sha256OfFile(const std::string& filePath);
