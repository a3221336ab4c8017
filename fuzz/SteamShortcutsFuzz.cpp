// Steam's shortcuts.vdf as any program may have left it: whatever its bytes, reading never reads
// past them and gives either an error or a list that writes back to the very same bytes; adding
// the launcher's shortcut changes no other entry and keeps the app id its entry had, adding it
// again changes nothing, and removing it leaves every other entry's fields as they were.

#include "steam/BinaryKeyValues.h"
#include "steam/Shortcuts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

const SteamShortcut ours{"Tarnveil Zozezo", "\"/usr/games/tarnveil-launcher\"", "\"/usr/games/\"",
                         "--from-steam", ""};

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// The entries of the file's shortcuts that are not ours, without their numbers.
KeyValueList othersOf(const KeyValueList& file) {
    KeyValueList entries = findKeyValue(file, "shortcuts")->entries;
    std::erase_if(entries, [](const KeyValue& entry) { return isEntryOf(entry, ours); });
    for (KeyValue& entry : entries) {
        entry.name.clear();
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto list = readKeyValues(bytes);
    if (const auto* read = std::get_if<KeyValueList>(&list)) {
        check(writeKeyValues(*read) == bytes);
    }
    auto file = readShortcutsFile(bytes);
    auto* shortcuts = std::get_if<KeyValueList>(&file);
    if (shortcuts == nullptr) {
        return 0;
    }
    const KeyValueList before = othersOf(*shortcuts);
    const std::uint32_t appId = shortcutAppIdIn(*shortcuts, ours);
    putShortcut(*shortcuts, ours);
    check(shortcutAppIdIn(*shortcuts, ours) == appId);
    const std::string added = writeKeyValues(*shortcuts);
    check(std::holds_alternative<KeyValueList>(readKeyValues(added)));
    check(othersOf(*shortcuts) == before);
    putShortcut(*shortcuts, ours);
    check(writeKeyValues(*shortcuts) == added);
    check(removeShortcut(*shortcuts, ours) == std::vector{appId});
    check(othersOf(*shortcuts) == before);
    return 0;
}
