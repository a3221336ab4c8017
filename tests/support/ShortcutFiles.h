#pragma once

#include <cstdint>
#include <string>
#include <vector>

// shortcuts.vdf files for tests, written byte by byte here rather than by the launcher's own
// writer, so that a fault in that writer cannot hide in the fixtures.
namespace vdf {

// One named value of Steam's binary key-value format, as bytes.
std::string text(const std::string& name, const std::string& value);
std::string int32(const std::string& name, std::int32_t value);
std::string uint64(const std::string& name, std::uint64_t value);
std::string float32(const std::string& name, float value);
std::string map(const std::string& name, const std::string& entries);

// The app id Steam derives for a shortcut to the program `exe` (as the Exe field holds it) named
// `name`: zlib's CRC-32 of the two, high bit set.
std::uint32_t appIdOf(const std::string& exe, const std::string& name);

// A whole file: the top-level entries, then the end of the list.
std::string file(const std::string& entries);

// A file whose "shortcuts" map holds `shortcuts` (each a map named "0", "1", … by `shortcut`).
std::string shortcutsFile(const std::vector<std::string>& shortcuts);

// The fields of a shortcut as Steam writes them, for a map named `number`. `extra` goes after the
// tags, where newer Steam versions add their own fields.
struct Shortcut {
    std::int32_t appId = 0;
    std::string appName;
    std::string exe;
    std::string startDir;
    std::string icon;
    std::string launchOptions;
    std::int32_t isHidden = 0;
    std::int32_t lastPlayTime = 0;
    std::vector<std::string> tags;
    std::string extra;
};
std::string shortcut(int number, const Shortcut& fields);

// A varied shortcut for position `number`: names, paths and tags differ from one to the next,
// some fields are empty, some entries carry fields Steam does not write, in another order.
std::string someoneElsesShortcut(int number);

} // namespace vdf
