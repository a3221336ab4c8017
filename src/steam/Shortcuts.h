#pragma once

#include "steam/BinaryKeyValues.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A non-Steam game in a Steam account's shortcuts.vdf, as the launcher puts it there. Paths in
// `exe` and `startDir` stand in double quotes, as Steam writes them.
struct SteamShortcut {
    std::string appName;
    std::string exe;
    std::string startDir;
    std::string launchOptions;
    std::string icon; // an image's path; empty for Steam's default
};

// The app id Steam gives a non-Steam shortcut, and names its artwork in config/grid after: the
// CRC-32 of the Exe field followed by the name, with the high bit set.
std::uint32_t shortcutAppId(std::string_view exe, std::string_view appName);

// The 64-bit game id that steam://rungameid/ takes for a shortcut with this app id.
std::uint64_t shortcutGameId(std::uint32_t appId);

// The top-level list of a shortcuts.vdf file, its "shortcuts" map included: added at the end
// when the list has none, and the whole of it when `bytes` is empty (a file Steam has not written
// yet). An error when the bytes are no key-value list or "shortcuts" is no map.
std::variant<KeyValueList, KeyValueError> readShortcutsFile(std::string_view bytes);

// The app id `shortcut` has in `file` (a list `readShortcutsFile` gave), which `putShortcut` keeps:
// that of the first entry that is this shortcut, the one it holds or, when it holds none, the one
// Steam derives from its own Exe and AppName; without one, the id a new entry gets.
std::uint32_t shortcutAppIdIn(const KeyValueList& file, const SteamShortcut& shortcut);

// Whether `entry`, one of a file's shortcuts, is `shortcut` wherever its program was installed
// from: a map whose Exe and LaunchOptions start a program of the file name `shortcut` starts,
// directly or through flatpak-spawn, and give it every argument `shortcut` gives it (the
// launcher's --from-steam). Its app id, name and every other field play no part.
bool isEntryOf(const KeyValue& entry, const SteamShortcut& shortcut);

// Puts `shortcut` into the shortcuts of `file` (a list `readShortcutsFile` gave). The first entry
// that is this shortcut (`isEntryOf`) is brought up to date in place: its Exe, StartDir and
// LaunchOptions, and its icon when it has none; its app id (given the one Steam derived when it
// holds none), name, tags, hidden state, play time and every other field stay as the user and Steam
// left them, and further entries that are this shortcut go. Without one, a new entry with every
// field Steam writes is appended. No other entry changes.
void putShortcut(KeyValueList& file, const SteamShortcut& shortcut);

// Whether `file` (a list `readShortcutsFile` gave) holds anything but entries that are
// `shortcut`: another shortcut, or another value beside the shortcuts.
bool holdsMoreThan(const KeyValueList& file, const SteamShortcut& shortcut);

// Removes every entry of the shortcuts of `file` that is `shortcut`; returns the app ids of those
// that went, in their order. When one went, the entries are numbered "0", "1", … in their order,
// as Steam numbers them; their fields stay as they were.
std::vector<std::uint32_t> removeShortcut(KeyValueList& file, const SteamShortcut& shortcut);
