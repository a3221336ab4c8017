#pragma once

#include <optional>
#include <string>
#include <string_view>

// The expected digest held in a digest file's text: its first space-separated word, untrimmed.
std::string expectedDigestFromText(std::string_view text);

struct FileDigest {
    std::string digest; // 64 lowercase hexadecimal digits; empty when there is none
    std::optional<std::string> readError; // why the file could not be read to its end
};

// The SHA-256 of a file, read in 4 MiB blocks. No digest and no error when the file cannot be
// opened or is not a regular file (a FIFO, a device, a folder); a read error part way (a failing
// disk, a drive pulled out) gives no digest but the system's reason.
FileDigest sha256OfFile(const std::string& filePath);
