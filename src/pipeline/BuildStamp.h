#pragma once

#include <string>

// The stamp a successful build leaves: the source version, one space, the game's digest.
std::string buildStamp(const std::string& version, const std::string& gameHash);

// The version of the shipped source tree: its VERSION file without surrounding blanks and line
// breaks, or "dev" when the file cannot be read.
std::string shippedSourcesVersion();
