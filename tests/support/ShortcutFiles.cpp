/*
 * Builds shortcuts.vdf bytes by hand. Each value is a one-byte type tag, its name ending in NUL,
 * then its payload; a map wraps its entries and ends with byte 8. shortcut assembles the usual
 * fields in a fixed order inside a numbered map, and shortcutsFile wraps the shortcuts in a
 * "shortcuts" map that closes the file. someoneElsesShortcut picks one of five shapes, including
 * older lower-case names, a different field order, unusual value types and nested extra maps, so
 * that a reader meets more than its own writer's shape.
 */
#include "ShortcutFiles.h"

#include <zlib.h>

#include <cstring>

namespace vdf {

namespace {

std::string named(char type, const std::string& name) {
    return std::string(1, type) + name + std::string(1, '\0');
}

// Least significant byte first: 0x01020304 as a uint32 gives bytes 04 03 02 01.
template <typename Number> std::string littleEndian(Number value) {
    std::string bytes;
    for (std::size_t i = 0; i < sizeof value; ++i) {
        bytes += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
    }
    return bytes;
}

} // namespace

std::string text(const std::string& name, const std::string& value) {
    return named('\x01', name) + value + std::string(1, '\0');
}

std::string int32(const std::string& name, std::int32_t value) {
    // Cast to unsigned first, so -1 becomes four 0xff bytes, the two's-complement bytes of the
    // signed value.
    return named('\x02', name) + littleEndian(static_cast<std::uint32_t>(value));
}

std::string uint64(const std::string& name, std::uint64_t value) {
    return named('\x07', name) + littleEndian(value);
}

std::string float32(const std::string& name, float value) {
    std::uint32_t bits = 0;
    // The float's bit pattern is copied, not its value converted, then written like a uint32.
    std::memcpy(&bits, &value, sizeof bits);
    return named('\x03', name) + littleEndian(bits);
}

std::string map(const std::string& name, const std::string& entries) {
    // Byte 8 closes this map's entries; `entries` may be empty, as for a map of no tags.
    return named('\x00', name) + entries + "\x08";
}

std::uint32_t appIdOf(const std::string& exe, const std::string& name) {
    const std::string target = exe + name;
    // CRC-32 starts from 0 over the bytes of exe followed directly by name, with no separator;
    // OR-ing in 0x80000000 always sets the top bit.
    return static_cast<std::uint32_t>(::crc32(0, reinterpret_cast<const Bytef*>(target.data()),
                                              static_cast<uInt>(target.size()))) |
           0x80000000U;
}

std::string file(const std::string& entries) {
    return entries + "\x08";
}

std::string shortcutsFile(const std::vector<std::string>& shortcuts) {
    std::string entries;
    for (const std::string& entry : shortcuts) {
        entries += entry;
    }
    return file(map("shortcuts", entries));
}

// Tags become a map whose entries are named "0", "1", … in vector order; `extra` is appended raw,
// after the tags map, so it must already be encoded values.
std::string shortcut(int number, const Shortcut& fields) {
    std::string tags;
    for (std::size_t i = 0; i < fields.tags.size(); ++i) {
        tags += text(std::to_string(i), fields.tags[i]);
    }
    return map(std::to_string(number),
               int32("appid", fields.appId) + text("AppName", fields.appName) +
                   text("Exe", fields.exe) + text("StartDir", fields.startDir) +
                   text("icon", fields.icon) + text("ShortcutPath", "") +
                   text("LaunchOptions", fields.launchOptions) +
                   int32("IsHidden", fields.isHidden) + int32("AllowDesktopConfig", 1) +
                   int32("AllowOverlay", 1) + int32("OpenVR", 0) + int32("Devkit", 0) +
                   text("DevkitGameID", "") + int32("DevkitOverrideAppID", 0) +
                   int32("LastPlayTime", fields.lastPlayTime) + text("FlatpakAppID", "") +
                   map("tags", tags) + fields.extra);
}

std::string someoneElsesShortcut(int number) {
    const std::string n = std::to_string(number);
    // The remainder picks the shape: 7 gives case 2 and 4 gives the default; a negative number
    // gives a negative remainder and also falls to the default.
    switch (number % 5) {
    case 0:
        return shortcut(number, {-1441195210 + number,
                                 "Game " + n,
                                 "\"/opt/games/game" + n + "\"",
                                 "\"/opt/games/\"",
                                 "/opt/games/game.png",
                                 "-fullscreen",
                                 0,
                                 1700000000 + number,
                                 {"favorite", "Couch"},
                                 ""});
    // No appid field is written here, and the text keys use lower-case names.
    case 1: // as older Steam versions wrote it: lower-case names, no appid
        return map(n, text("appname", "Old " + n) + text("exe", "\"/usr/bin/old" + n + "\"") +
                          text("StartDir", "\"/usr/bin/\"") + text("icon", "") +
                          text("ShortcutPath", "/usr/share/applications/old.desktop") +
                          text("LaunchOptions", "") + int32("IsHidden", 1) +
                          int32("AllowDesktopConfig", 1) + int32("OpenVR", 0) +
                          map("tags", text("0", "Old games")));
    case 2: // another program's order, empty strings and fields Steam does not write
        // The fields start with Exe rather than appid, AppName is empty, and the entry carries
        // uint64 and float32 values that shortcut never writes.
        return map(n, text("Exe", "\"/home/me/My Games/run " + n + ".sh\"") + text("AppName", "") +
                          int32("appid", -2000000000 + number) + text("StartDir", "") +
                          text("SortAs", "zzz " + n) + uint64("LastPlayTimeMs", 1ULL << 40) +
                          float32("Rating", 4.5F) + map("tags", ""));
    case 3:
        // OR-ing the number into 0x80000000 sets the top bit, so the cast gives a negative app id.
        return shortcut(number, {static_cast<std::int32_t>(0x80000000U | number),
                                 "Caf\xC3\xA9 \xE2\x98\x95 \xE6\x97\xA5\xE6\x9C\xAC " + n,
                                 "\"/srv/\xE6\x97\xA5\xE6\x9C\xAC/game\"",
                                 "\"/srv/\"",
                                 "",
                                 "",
                                 0,
                                 0,
                                 {},
                                 text("sortas", "")});
    default:
        // extra holds a text field plus nested maps, so a reader must skip unknown nesting; the
        // launch options hold escaped quotes.
        return shortcut(number,
                        {-7 - number,
                         "Flatpak " + n,
                         "\"/usr/bin/flatpak\"",
                         "\"/\"",
                         "",
                         "run --branch=stable org.example.Game" + n + " \"--level=\\\"x\\\"\"",
                         0,
                         12345,
                         {"Installed locally"},
                         text("OpenVRPath", "") + map("extra", map("deeper", ""))});
    }
}

} // namespace vdf
