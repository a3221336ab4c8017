#pragma once

#include <string>

// The shipped source tree's version file, in the tree.
inline constexpr const char* versionFileRel = "VERSION";

// The stamp a successful build leaves: the source version, one space, the game's digest.
std::string buildStamp(const std::string& version, const std::string& gameHash);

// The version of the shipped source tree at `shippedTree`: its VERSION file without surrounding
// blanks and line breaks, or "dev" when the file cannot be read.
std::string shippedSourcesVersion(const std::string& shippedTree);
