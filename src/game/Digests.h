#pragma once

#include <string>
#include <string_view>

// The expected digest held in a digest file's text: its first space-separated word, untrimmed.
std::string expectedDigestFromText(std::string_view text);

// The SHA-256 of a file as 64 lowercase hexadecimal digits, read in 4 MiB blocks. Empty when
// the file cannot be opened or is not a regular file (a FIFO, a device, a folder); a read error
// ends the input like the end of the file.
std::string sha256OfFile(const std::string& filePath);
