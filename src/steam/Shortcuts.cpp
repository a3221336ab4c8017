/*
 * Edits the shortcuts list of a parsed shortcuts.vdf and derives the app ids Steam uses. It finds
 * the entries that start the same program as a given SteamShortcut, then adds, updates, removes
 * and renumbers them. readShortcutsFile must run first, because it guarantees the top-level
 * "shortcuts" map that each other function reaches through shortcutsOf. Entries are matched by
 * their command, not by their name or app id, so an entry for the program installed at another
 * path is still found.
 */
#include "steam/Shortcuts.h"

#include "steam/ShortcutCommand.h"

#include <zlib.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr const char* shortcutsName = "shortcuts";

std::uint32_t crc32Of(std::uint32_t crc, std::string_view bytes) {
    // zlib's crc32_z continues from crc, so chaining two calls gives the CRC of the two byte
    // strings joined.
    return static_cast<std::uint32_t>(
        ::crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// The appid field holds the app id's 32 bits as a signed number.
std::int32_t storedAppId(const SteamShortcut& shortcut) {
    // E.g. an id of 0x80000001 is stored as -2147483647.
    return static_cast<std::int32_t>(shortcutAppId(shortcut.exe, shortcut.appName));
}

KeyValueList& shortcutsOf(KeyValueList& file) {
    // Dereferenced without a check: file must be a list that readShortcutsFile returned, which
    // always holds this entry as a map.
    return findKeyValue(file, shortcutsName)->entries;
}

const KeyValueList& shortcutsOf(const KeyValueList& file) {
    return findKeyValue(file, shortcutsName)->entries;
}

// A string field's text; empty when the entry has none.
std::string_view textOf(const KeyValueList& fields, std::string_view name) {
    const KeyValue* field = findKeyValue(fields, name);
    // A missing field, or a field of another type, reads as empty text.
    return field != nullptr && field->type == KeyValueType::string ? std::string_view(field->value)
                                                                   : std::string_view();
}

// The app id Steam knows an entry by: the one it holds, else the one Steam derives from its own
// Exe and AppName.
std::uint32_t appIdOf(const KeyValueList& fields) {
    const KeyValue* id = findKeyValue(fields, "appid");
    // An appid that is not a four-byte int32 counts as absent, and the id is derived instead.
    if (const auto held = id != nullptr ? id->asInt32() : std::nullopt) {
        return static_cast<std::uint32_t>(*held);
    }
    return shortcutAppId(textOf(fields, "Exe"), textOf(fields, "AppName"));
}

// Whether `entry` starts the program `ours` starts (`isEntryOf`).
bool startsLike(const KeyValue& entry, const ShortcutCommand& ours) {
    return entry.type == KeyValueType::map &&
           startsTheSameProgram(shortcutCommand(textOf(entry.entries, "Exe"),
                                                textOf(entry.entries, "LaunchOptions")),
                                ours);
}

// `isEntryOf` for `shortcut`, its command read once.
auto entryOf(const SteamShortcut& shortcut) {
    return [ours = shortcutCommand(shortcut.exe, shortcut.launchOptions)](const KeyValue& entry) {
        return startsLike(entry, ours);
    };
}

// Gives the field named as `field` its value, in place (keeping its position and the spelling of
// its name) when the entry has it, else at the end.
void setField(KeyValueList& fields, KeyValue field) {
    // Only the type and value are replaced, so an existing "exe" keeps that spelling and its
    // place. Clearing entries drops any children the field held as a map.
    if (KeyValue* existing = findKeyValue(fields, field.name)) {
        existing->type = field.type;
        existing->value = std::move(field.value);
        existing->entries.clear();
    } else {
        fields.push_back(std::move(field));
    }
}

// Every field, in the order in which Steam writes a shortcut.
KeyValueList newShortcutFields(const SteamShortcut& shortcut, std::int32_t appId) {
    return {
        KeyValue::int32("appid", appId),
        KeyValue::string("AppName", shortcut.appName),
        KeyValue::string("Exe", shortcut.exe),
        KeyValue::string("StartDir", shortcut.startDir),
        KeyValue::string("icon", shortcut.icon),
        KeyValue::string("ShortcutPath", ""),
        KeyValue::string("LaunchOptions", shortcut.launchOptions),
        KeyValue::int32("IsHidden", 0),
        KeyValue::int32("AllowDesktopConfig", 1),
        KeyValue::int32("AllowOverlay", 1),
        KeyValue::int32("OpenVR", 0),
        KeyValue::int32("Devkit", 0),
        KeyValue::string("DevkitGameID", ""),
        KeyValue::int32("DevkitOverrideAppID", 0),
        KeyValue::int32("LastPlayTime", 0),
        KeyValue::string("FlatpakAppID", ""),
        KeyValue::map("tags"),
    };
}

void bringUpToDate(KeyValueList& fields, const SteamShortcut& shortcut) {
    // The id is taken before Exe is overwritten, so an existing id is kept and a missing one is
    // derived from the entry's old Exe and AppName; AppName itself is never changed.
    setField(fields, KeyValue::int32("appid", static_cast<std::int32_t>(appIdOf(fields))));
    setField(fields, KeyValue::string("Exe", shortcut.exe));
    setField(fields, KeyValue::string("StartDir", shortcut.startDir));
    setField(fields, KeyValue::string("LaunchOptions", shortcut.launchOptions));
    const KeyValue* icon = findKeyValue(fields, "icon");
    // An icon the user set is kept; only a missing icon or an empty string icon takes ours.
    if (icon == nullptr || (icon->type == KeyValueType::string && icon->value.empty())) {
        setField(fields, KeyValue::string("icon", shortcut.icon));
    }
}

// The number after the last entry's, or the next one free.
std::string newEntryName(const KeyValueList& shortcuts) {
    // Starts at the count: names 0, 1, 2 give "3", while names 0, 1, 3 find "3" taken and give
    // "4".
    for (std::size_t number = shortcuts.size();; ++number) {
        std::string name = std::to_string(number);
        if (findKeyValue(shortcuts, name) == nullptr) {
            return name;
        }
    }
}

void numberInOrder(KeyValueList& shortcuts) {
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        // After removals, the names run from 0 to n-1 again in list order.
        shortcuts[i].name = std::to_string(i);
    }
}

} // namespace

std::uint32_t shortcutAppId(std::string_view exe, std::string_view appName) {
    // The top bit is always set: a combined CRC of 0x00001234 gives the id 0x80001234.
    return crc32Of(crc32Of(0, exe), appName) | 0x80000000U;
}

std::uint64_t shortcutGameId(std::uint32_t appId) {
    // E.g. the app id 0x80000001 gives the game id 0x8000000102000000.
    return (static_cast<std::uint64_t>(appId) << 32) | 0x02000000U;
}

std::variant<KeyValueList, KeyValueError> readShortcutsFile(std::string_view bytes) {
    if (bytes.empty()) {
        // No bytes means no file yet, so the result is a fresh list holding an empty shortcuts
        // map.
        return KeyValueList{KeyValue::map(shortcutsName)};
    }
    auto read = readKeyValues(bytes);
    auto* list = std::get_if<KeyValueList>(&read);
    if (list == nullptr) {
        return read;
    }
    const KeyValue* found = findKeyValue(*list, shortcutsName);
    if (found == nullptr) {
        // A list without the entry gets it at the end, so writing the list adds it to the file.
        list->push_back(KeyValue::map(shortcutsName));
    } else if (found->type != KeyValueType::map) {
        // Where it starts: after the entries before it, whose bytes end the same without the end.
        const KeyValueList before(std::as_const(*list).data(), found);
        // With nothing before it, the written bytes are just the end byte, which gives offset 0.
        return KeyValueError{writeKeyValues(before).size() - 1, "\"shortcuts\" is not a map"};
    }
    return read;
}

bool isEntryOf(const KeyValue& entry, const SteamShortcut& shortcut) {
    // Builds the matcher, and so parses the shortcut's command, on every call.
    return entryOf(shortcut)(entry);
}

std::uint32_t shortcutAppIdIn(const KeyValueList& file, const SteamShortcut& shortcut) {
    const KeyValueList& shortcuts = shortcutsOf(file);
    const auto first = std::find_if(shortcuts.begin(), shortcuts.end(), entryOf(shortcut));
    // The first matching entry's id wins; with no match, the id is derived from the shortcut's own
    // Exe and AppName.
    return first != shortcuts.end() ? appIdOf(first->entries)
                                    : static_cast<std::uint32_t>(storedAppId(shortcut));
}

void putShortcut(KeyValueList& file, const SteamShortcut& shortcut) {
    KeyValueList& shortcuts = shortcutsOf(file);
    const auto matches = entryOf(shortcut);
    const auto first = std::find_if(shortcuts.begin(), shortcuts.end(), matches);
    if (first == shortcuts.end()) {
        // With no match, the shortcut is appended under a new numeric name with every field of a
        // new shortcut.
        shortcuts.push_back(KeyValue::map(newEntryName(shortcuts),
                                          newShortcutFields(shortcut, storedAppId(shortcut))));
        return;
    }
    bringUpToDate(first->entries, shortcut);
    // Later duplicates are dropped. Renumbering happens only when something was removed, so names
    // stay as they are otherwise.
    const auto rest = std::remove_if(first + 1, shortcuts.end(), matches);
    if (rest != shortcuts.end()) {
        shortcuts.erase(rest, shortcuts.end());
        numberInOrder(shortcuts);
    }
}

std::vector<std::uint32_t> removeShortcut(KeyValueList& file, const SteamShortcut& shortcut) {
    KeyValueList& shortcuts = shortcutsOf(file);
    std::vector<std::uint32_t> removed;
    std::erase_if(shortcuts, [&, matches = entryOf(shortcut)](const KeyValue& entry) {
        if (!matches(entry)) {
            return false;
        }
        // One id per removed entry, in file order, so each duplicate reports its own id.
        removed.push_back(appIdOf(entry.entries));
        return true;
    });
    if (!removed.empty()) {
        numberInOrder(shortcuts);
    }
    return removed;
}

bool holdsMoreThan(const KeyValueList& file, const SteamShortcut& shortcut) {
    const KeyValueList& shortcuts = shortcutsOf(file);
    // True when the file has any top-level entry besides shortcuts, or any shortcut that is not
    // ours; a file holding only an empty shortcuts map gives false.
    return file.size() > 1 || !std::all_of(shortcuts.begin(), shortcuts.end(), entryOf(shortcut));
}
