#pragma once

#include <string>

// The stamp a successful build leaves: the source version, one space, the game's digest.
std::string buildStamp(const std::string& version, const std::string& gameHash);
