#pragma once

#include <string>
#include <string_view>

// Appends a relative path as one more component: exactly one "/" between the parts, the relative
// part unchanged. Joining onto empty text yields the relative part alone.
std::string joinPath(std::string_view base, std::string_view relative);

// The path with its last component removed: trailing "/" dropped first, then the last "/" and
// what follows it. "/" stays "/", "/x" gives "/", a text without "/" gives "".
std::string removeLastPathComponent(std::string_view path);
