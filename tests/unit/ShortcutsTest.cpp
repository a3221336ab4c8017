/*
 * Tests the editing of Steam's binary shortcuts file. readShortcutsFile parses bytes into a
 * KeyValueList, putShortcut and removeShortcut change it, writeKeyValues turns it back into bytes,
 * and shortcutAppIdIn and holdsMoreThan query it. Expected files are built with the vdf helpers,
 * so each case compares whole files byte for byte, showing that entries other than ours keep their
 * bytes. The fixture ours is the shortcut this launcher puts, and the helpers below build variants
 * of it as earlier installs, other programs or the user would leave it.
 */
#include "steam/Shortcuts.h"

#include "ShortcutFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

// Exe and StartDir are quoted as Steam writes them. The app id is not given here because it is
// derived from Exe and AppName.
const SteamShortcut ours{"Tarnveil Zozezo", "\"/usr/games/tarnveil-launcher\"", "\"/usr/games/\"",
                         "--from-steam", "/home/me/grid/1_icon.png"};

std::int32_t ourAppId() {
    // The entry stores the id as a signed 32-bit value, so the unsigned id is cast to that form.
    return static_cast<std::int32_t>(shortcutAppId(ours.exe, ours.appName));
}

// The fields of our shortcut as Steam would hold it, with `change` made to them.
vdf::Shortcut ourFields(const std::function<void(vdf::Shortcut&)>& change) {
    // The trailing values leave the user's own fields (hidden flag, last play time, tags and extra
    // fields) empty, so a case sets only what it needs.
    vdf::Shortcut fields{
        ourAppId(), ours.appName, ours.exe, ours.startDir, ours.icon, ours.launchOptions, 0,
        0,          {},           ""};
    // An empty function, from the default argument or from the null pointer idOf may pass, leaves
    // the fields as Steam would hold ours.
    if (change) {
        change(fields);
    }
    return fields;
}

// Our shortcut at position `number`, with `change` made to its fields.
std::string ourEntry(int number, const std::function<void(vdf::Shortcut&)>& change = {}) {
    // Serialises the fields as a map keyed by the decimal number, as one entry of the shortcuts
    // map.
    return vdf::shortcut(number, ourFields(change));
}

// Ours as an earlier install left it: the launcher in another place, started directly or through
// Flathub's flatpak-spawn, each with the app id Steam derived from that Exe.
void fromElsewhere(vdf::Shortcut& s) {
    s.exe = "\"/opt/old place/tarnveil-launcher\"";
    s.startDir = "\"/opt/old place/\"";
    // The id is recomputed from the changed Exe so the entry is one Steam itself could have made.
    s.appId = static_cast<std::int32_t>(vdf::appIdOf(s.exe, s.appName));
}

void throughFlatpak(vdf::Shortcut& s) {
    // Through flatpak-spawn, Exe names flatpak-spawn and the launcher's path moves into the launch
    // options after --host, where shortcutCommand looks for it.
    s.exe = "\"/usr/bin/flatpak-spawn\"";
    s.startDir = "\"/home/me\"";
    s.launchOptions = "--host \"/home/me/Apps/tarnveil-launcher\" --from-steam";
    s.appId = static_cast<std::int32_t>(vdf::appIdOf(s.exe, s.appName));
}

// Ours brought up to date from an entry that `change` made: the app id that entry had.
std::function<void(vdf::Shortcut&)> withIdOf(void (*change)(vdf::Shortcut&)) {
    // Only the app id comes from the old entry and everything else becomes ours, so an update
    // keeps the id Steam already knows the game by.
    return [change](vdf::Shortcut& s) { s.appId = ourFields(change).appId; };
}

// Entries that start something else: another program with our option, ours with other options.
void otherProgram(vdf::Shortcut& s) {
    // Keeps our name, options and app id, so only the program differs.
    s.exe = "\"/usr/games/other-launcher\"";
}

void otherOptions(vdf::Shortcut& s) {
    // Same program as ours but a different option word, so it is not taken for ours.
    s.appId = 1;
    s.launchOptions = "--build";
}

// The app id of ours as `change` (nothing: none) makes it.
std::uint32_t idOf(void (*change)(vdf::Shortcut&)) {
    // Unsigned, the form removeShortcut reports removed ids in.
    return static_cast<std::uint32_t>(ourFields(change).appId);
}

// Entries numbered from, from+1 and so on up to from+count-1.
std::vector<std::string> others(int from, int count) {
    std::vector<std::string> entries;
    for (int i = from; i < from + count; ++i) {
        entries.push_back(vdf::someoneElsesShortcut(i));
    }
    return entries;
}

// Concatenates entry lists; a is taken by value so it can be extended and returned.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The other entries renumbered from `from`: the same bytes but for the number in front.
std::vector<std::string> renumbered(std::vector<std::string> entries, int from) {
    for (std::string& entry : entries) {
        // An entry begins with a type byte, written here as NUL, then its number, ended by a NUL.
        // The search starts at 1 to skip the type byte, and everything from that NUL on is kept,
        // so entry 151 becomes 150 with its body unchanged.
        const std::size_t nameEnd = entry.find('\0', 1);
        entry = std::string(1, '\0') + std::to_string(from++) + entry.substr(nameEnd);
    }
    return entries;
}

KeyValueList read(const std::string& bytes) {
    auto file = readShortcutsFile(bytes);
    // A parse failure is recorded as a test failure, and std::get then throws, which ends that
    // test.
    EXPECT_TRUE(std::holds_alternative<KeyValueList>(file));
    return std::get<KeyValueList>(file);
}

std::string afterPut(const std::string& bytes) {
    // One full round trip: parse, put ours, write.
    KeyValueList file = read(bytes);
    putShortcut(file, ours);
    return writeKeyValues(file);
}

} // namespace

TEST(Shortcuts, AppIdIsSteamsOwnForTheTargetAndName) {
    // The documented answer for a shortcut to "C:\Program Files (x86)\Git\mingw64\bin\wintoast.exe"
    // named "Git for Windows": game id 12754778225939316736.
    const std::uint32_t appId = shortcutAppId(
        "\"C:\\Program Files (x86)\\Git\\mingw64\\bin\\wintoast.exe\"", "Git for Windows");
    // The expected id is checked as the 32-bit app id and again as the 64-bit game id built from
    // it.
    EXPECT_EQ(appId, 0xb1021338U);
    EXPECT_EQ(shortcutGameId(appId), 12754778225939316736ULL);
    // The high bit is always set; the name counts.
    EXPECT_NE(shortcutAppId("", "") & 0x80000000U, 0U);
    EXPECT_NE(shortcutAppId(ours.exe, "A"), shortcutAppId(ours.exe, "B"));
}

TEST(Shortcuts, AddingKeepsEveryOtherEntryByteForByte) {
    // Wraps raw top-level maps into a file, so cases can place other maps around shortcuts.
    const auto bothEnds = [](const std::string& entries) { return vdf::file(entries); };
    // Ours goes one past the highest number, so with 0 and 2 present it takes 3, not the free 1.
    // Other top-level maps stay where they are, and a missing shortcuts map is appended after
    // them. Empty bytes read as an empty file.
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"no file yet", "", vdf::shortcutsFile({ourEntry(0)})},
        {"no shortcuts yet", vdf::shortcutsFile({}), vdf::shortcutsFile({ourEntry(0)})},
        {"one of every kind", vdf::shortcutsFile(others(0, 5)),
         vdf::shortcutsFile(others(0, 5) + std::vector{ourEntry(5)})},
        {"hundreds", vdf::shortcutsFile(others(0, 400)),
         vdf::shortcutsFile(others(0, 400) + std::vector{ourEntry(400)})},
        {"other top-level maps before and after",
         bothEnds(vdf::map("before", vdf::int32("x", 1)) +
                  vdf::map("shortcuts", vdf::someoneElsesShortcut(0)) + vdf::map("after", "")),
         bothEnds(vdf::map("before", vdf::int32("x", 1)) +
                  vdf::map("shortcuts", vdf::someoneElsesShortcut(0) + ourEntry(1)) +
                  vdf::map("after", ""))},
        {"no shortcuts map among others", bothEnds(vdf::map("other", "")),
         bothEnds(vdf::map("other", "") + vdf::map("shortcuts", ourEntry(0)))},
        {"numbers with a gap take the next free one",
         vdf::file(vdf::map("shortcuts", vdf::map("0", vdf::text("AppName", "a")) +
                                             vdf::map("2", vdf::text("AppName", "b")))),
         vdf::file(vdf::map("shortcuts", vdf::map("0", vdf::text("AppName", "a")) +
                                             vdf::map("2", vdf::text("AppName", "b")) +
                                             ourEntry(3)))},
        {"ours already there as it should be",
         vdf::shortcutsFile(others(0, 3) + std::vector{ourEntry(3)}),
         vdf::shortcutsFile(others(0, 3) + std::vector{ourEntry(3)})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterPut(c.before), c.after) << c.name;
        // Putting into the expected result must leave it unchanged, so a second put adds nothing.
        EXPECT_EQ(afterPut(c.after), c.after) << c.name << ", added twice";
    }
}

TEST(Shortcuts, AddingAgainUpdatesOursAndKeepsWhatTheUserChose) {
    // An update rewrites only what starts the game (Exe, StartDir and launch options) and fills an
    // empty icon. The name, tags, hidden flag, play time, extra fields, a user's icon and the app
    // id held all stay. Later duplicates of ours are dropped, and the entries after them are
    // renumbered to close the gap.
    const struct {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
    } cases[] = {
        {"renamed, tagged, hidden and played: only the start changes",
         others(0, 2) +
             std::vector{ourEntry(2,
                                  [](vdf::Shortcut& s) {
                                      s.appName = "My game";
                                      s.exe = "\"/old/place/tarnveil-launcher\"";
                                      s.tags = {"favorite", "Couch"};
                                      s.isHidden = 1;
                                      s.lastPlayTime = 1700000000;
                                      s.extra = vdf::text("SortAs", "t");
                                  })} +
             others(3, 2),
         others(0, 2) +
             std::vector{ourEntry(2,
                                  [](vdf::Shortcut& s) {
                                      s.appName = "My game";
                                      s.tags = {"favorite", "Couch"};
                                      s.isHidden = 1;
                                      s.lastPlayTime = 1700000000;
                                      s.extra = vdf::text("SortAs", "t");
                                  })} +
             others(3, 2)},
        {"found by its program and options: the app id it holds stays",
         std::vector{ourEntry(0, [](vdf::Shortcut& s) { s.appId = 12345; })},
         std::vector{ourEntry(0, [](vdf::Shortcut& s) { s.appId = 12345; })}},
        {"renamed in a Steam that gave it the app id of its new name: that id stays",
         std::vector{ourEntry(0,
                              [](vdf::Shortcut& s) {
                                  s.appName = "My game";
                                  s.appId =
                                      static_cast<std::int32_t>(vdf::appIdOf(ours.exe, "My game"));
                              })},
         std::vector{ourEntry(0,
                              [](vdf::Shortcut& s) {
                                  s.appName = "My game";
                                  s.appId =
                                      static_cast<std::int32_t>(vdf::appIdOf(ours.exe, "My game"));
                              })}},
        {"an icon the user chose stays",
         std::vector{ourEntry(0, [](vdf::Shortcut& s) { s.icon = "/home/me/mine.png"; })},
         std::vector{ourEntry(0, [](vdf::Shortcut& s) { s.icon = "/home/me/mine.png"; })}},
        {"an empty icon gets ours", std::vector{ourEntry(0, [](vdf::Shortcut& s) { s.icon = ""; })},
         std::vector{ourEntry(0)}},
        {"installed elsewhere before: found by the program it starts",
         others(0, 1) + std::vector{ourEntry(1, fromElsewhere)},
         others(0, 1) + std::vector{ourEntry(1, withIdOf(fromElsewhere))}},
        {"started through Flathub's Steam before: brought to this Steam's form",
         std::vector{ourEntry(0, throughFlatpak)},
         std::vector{ourEntry(0, withIdOf(throughFlatpak))}},
        {"from two places: the first is brought up to date, the other goes",
         std::vector{ourEntry(0, fromElsewhere)} + others(1, 2) +
             std::vector{ourEntry(3, throughFlatpak)},
         std::vector{ourEntry(0, withIdOf(fromElsewhere))} + others(1, 2)},
        {"a second copy of ours goes, the ones after it renumbered",
         std::vector{ourEntry(0)} + others(1, 2) + std::vector{ourEntry(3)} + others(4, 3),
         std::vector{ourEntry(0)} + others(1, 2) + renumbered(others(4, 3), 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterPut(vdf::shortcutsFile(c.before)), vdf::shortcutsFile(c.after)) << c.name;
    }
}

TEST(Shortcuts, FieldsOfOursMissingAreAddedAtTheEnd) {
    // As older Steam versions wrote it, renamed: without an id, Steam derives it from the fields.
    const auto steamsId = static_cast<std::int32_t>(vdf::appIdOf(ours.exe, "My game"));
    // The lower-case appname and exe keys are taken as the fields they name, since no AppName or
    // Exe is added. Only StartDir and icon are appended.
    const std::string found = vdf::text("appname", "My game") + vdf::text("exe", ours.exe) +
                              vdf::text("LaunchOptions", ours.launchOptions);
    const std::string added = vdf::text("StartDir", ours.startDir) + vdf::text("icon", ours.icon);
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"with an app id", vdf::int32("appid", 7) + found, vdf::int32("appid", 7) + found + added},
        {"without one: the id Steam derived", found, found + vdf::int32("appid", steamsId) + added},
    };
    // Without an appid key, one is appended before the other missing fields. It holds the id
    // derived from the entry's own Exe and name, "My game", not from ours.
    for (const auto& c : cases) {
        const std::string before = vdf::shortcutsFile({vdf::map("0", c.before)});
        EXPECT_EQ(afterPut(before), vdf::shortcutsFile({vdf::map("0", c.after)})) << c.name;
    }
    // shortcutAppIdIn gives that same derived id for an entry that holds none.
    EXPECT_EQ(shortcutAppIdIn(read(vdf::shortcutsFile({vdf::map("0", found)})), ours),
              static_cast<std::uint32_t>(steamsId));
}

TEST(Shortcuts, TheAppIdOfOursIsTheOneItsFirstEntryHolds) {
    const auto held = [](std::int32_t appId) {
        return [appId](vdf::Shortcut& s) { s.appId = appId; };
    };
    // A negative stored id comes back as its unsigned bit pattern, so -5 gives 4294967291. With
    // several entries of ours, the first one's id wins, and with none, the id a new entry would
    // get.
    const struct {
        const char* name;
        std::vector<std::string> entries;
        std::uint32_t appId;
    } cases[] = {
        {"none of ours: a new entry's", others(0, 3), static_cast<std::uint32_t>(ourAppId())},
        {"ours with an id of its own", others(0, 2) + std::vector{ourEntry(2, held(-5))},
         static_cast<std::uint32_t>(-5)},
        {"ours twice: the first one's", std::vector{ourEntry(0, held(-7)), ourEntry(1, held(-8))},
         static_cast<std::uint32_t>(-7)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortcutAppIdIn(read(vdf::shortcutsFile(c.entries)), ours), c.appId) << c.name;
    }
}

TEST(Shortcuts, RemovingTakesOnlyOursAndRenumbersTheRest) {
    // Entries are matched by the program and option they start, not by app id. Every match goes,
    // the rest are renumbered from 0 without gaps, and the removed entries' ids are returned in
    // file order.
    const struct {
        const char* name;
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<std::uint32_t> removed; // their app ids
    } cases[] = {
        {"ours in the middle of hundreds",
         others(0, 150) + std::vector{ourEntry(150)} + others(151, 150),
         others(0, 150) + renumbered(others(151, 150), 150),
         {idOf(nullptr)}},
        {"ours first",
         std::vector{ourEntry(0)} + others(1, 4),
         renumbered(others(1, 4), 0),
         {idOf(nullptr)}},
        {"ours from three places",
         std::vector{ourEntry(0, fromElsewhere)} + others(1, 2) +
             std::vector{ourEntry(3), ourEntry(4, throughFlatpak)},
         renumbered(others(1, 2), 0),
         {idOf(fromElsewhere), idOf(nullptr), idOf(throughFlatpak)}},
        {"not there", others(0, 5), others(0, 5), {}},
        {"another program that takes our option, with our app id",
         {ourEntry(0, otherProgram)},
         {ourEntry(0, otherProgram)},
         {}},
        {"the same program with other options is the user's own",
         {ourEntry(0, otherOptions)},
         {ourEntry(0, otherOptions)},
         {}},
    };
    for (const auto& c : cases) {
        KeyValueList file = read(vdf::shortcutsFile(c.before));
        // Removing from a file without ours returns no ids and leaves the bytes unchanged.
        EXPECT_EQ(removeShortcut(file, ours), c.removed) << c.name;
        EXPECT_EQ(writeKeyValues(file), vdf::shortcutsFile(c.after)) << c.name;
    }
}

TEST(Shortcuts, AFileHoldsMoreThanOursWithAnythingElse) {
    // Entries of ours from any install count as ours. Any other entry, one with the same program
    // but other options, or another top-level value besides the shortcuts map makes the answer
    // true, while an empty or missing file gives false.
    const struct {
        const char* name;
        std::string file;
        bool more;
    } cases[] = {
        {"no file yet", "", false},
        {"no shortcuts", vdf::shortcutsFile({}), false},
        {"ours alone, from two places",
         vdf::shortcutsFile({ourEntry(0), ourEntry(1, fromElsewhere)}), false},
        {"ours and another", vdf::shortcutsFile(std::vector{ourEntry(0)} + others(1, 1)), true},
        {"the same program with other options", vdf::shortcutsFile({ourEntry(0, otherOptions)}),
         true},
        {"another value beside ours",
         vdf::file(vdf::map("shortcuts", ourEntry(0)) + vdf::int32("version", 2)), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(holdsMoreThan(read(c.file), ours), c.more) << c.name;
    }
}

TEST(Shortcuts, AFileWhoseShortcutsAreNoMapIsRefused) {
    // The top-level key "Shortcuts" is recognised as the shortcuts map despite its case. Since it
    // holds text, the whole file is refused, with the error naming the byte offset.
    const std::string bytes =
        vdf::file(vdf::map("first", vdf::int32("x", 1)) + vdf::text("Shortcuts", "oops"));
    const auto file = readShortcutsFile(bytes);
    ASSERT_TRUE(std::holds_alternative<KeyValueError>(file));
    EXPECT_EQ(keyValueErrorText(std::get<KeyValueError>(file)),
              "at byte 15: \"shortcuts\" is not a map");
    // A file cut off partway is refused rather than read in part.
    const auto truncated = readShortcutsFile(vdf::shortcutsFile(others(0, 3)).substr(0, 100));
    ASSERT_TRUE(std::holds_alternative<KeyValueError>(truncated));
}
