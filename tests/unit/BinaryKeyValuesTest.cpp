/*
 * Tests the binary key-value reader and writer. Reading and writing must give back the same bytes,
 * and the read structure must keep file order. Malformed input must fail with an offset and a
 * reason. A cut input must never be read past its end, and nesting must stop at the depth limit.
 * Name lookup must fold case as findKeyValue does. Inputs come from the vdf helpers in
 * ShortcutFiles.h, with raw byte strings for entries those helpers do not build.
 */
#include "steam/BinaryKeyValues.h"

#include "ShortcutFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

// For each level, it adds three bytes (NUL, 'm', NUL), then one '\x08' byte per level, all wrapped
// by vdf::file. For example, depth 2 gives six bytes, then two.
std::string nested(std::size_t depth) {
    std::string bytes;
    for (std::size_t i = 0; i < depth; ++i) {
        bytes += std::string(1, '\0') + "m" + std::string(1, '\0');
    }
    return vdf::file(bytes + std::string(depth, '\x08'));
}

// Shortcuts are made by vdf::someoneElsesShortcut with their index, wrapped in one shortcuts file.
std::string manyShortcuts(int count) {
    std::vector<std::string> shortcuts;
    for (int i = 0; i < count; ++i) {
        shortcuts.push_back(vdf::someoneElsesShortcut(i));
    }
    return vdf::shortcutsFile(shortcuts);
}

} // namespace

TEST(BinaryKeyValues, FilesReadBackToTheirOwnBytes) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"an empty list", vdf::file("")},
        {"no shortcuts yet", vdf::shortcutsFile({})},
        {"one of every kind of shortcut", manyShortcuts(5)},
        {"three hundred shortcuts", manyShortcuts(300)},
        {"every value type",
         vdf::file(vdf::text("s", "x") + vdf::int32("i", -1) + vdf::float32("f", 0.5F) +
                   std::string("\x04p\0\x01\x02\x03\x04", 7) +
                   std::string("\x06"
                               "c\0\xff\x00\x80\x01",
                               7) +
                   vdf::uint64("u", ~0ULL) + std::string("\x0al\0\x01\0\0\0\0\0\0\x80", 11))},
        {"empty names and strings", vdf::file(vdf::text("", "") + vdf::map("", vdf::text("", "")))},
        {"names that differ only in case",
         vdf::file(vdf::text("AppName", "a") + vdf::text("appname", "b"))},
        {"bytes that are not UTF-8", vdf::file(vdf::text("\xff\xfe", "\x80\xc3"))},
        {"several top-level maps",
         vdf::file(vdf::map("shortcuts", "") + vdf::map("other", vdf::int32("x", 1)))},
        {"maps as deep as allowed", nested(keyValueDepthLimit)},
    };
    // Each case must read as a list and write back byte for byte. Order, letter case, non-UTF-8
    // bytes and empty names must therefore all pass through unchanged.
    for (const auto& c : cases) {
        const auto read = readKeyValues(c.bytes);
        ASSERT_TRUE(std::holds_alternative<KeyValueList>(read)) << c.name;
        EXPECT_EQ(writeKeyValues(std::get<KeyValueList>(read)), c.bytes) << c.name;
    }
}

TEST(BinaryKeyValues, ReadsNamesTypesAndValuesInFileOrder) {
    const auto read = readKeyValues(vdf::file(
        vdf::map("shortcuts", vdf::map("0", vdf::int32("appid", -5) + vdf::text("AppName", "Game") +
                                                vdf::map("tags", vdf::text("0", "favorite"))))));
    ASSERT_TRUE(std::holds_alternative<KeyValueList>(read));
    const KeyValueList expected{KeyValue::map(
        "shortcuts",
        {KeyValue::map("0", {KeyValue::int32("appid", -5), KeyValue::string("AppName", "Game"),
                             KeyValue::map("tags", {KeyValue::string("0", "favorite")})})})};
    EXPECT_EQ(std::get<KeyValueList>(read), expected);
    // asInt32 gives a value only for an int32 entry; the string entry next to it gives nullopt.
    EXPECT_EQ(expected[0].entries[0].entries[0].asInt32(), -5);
    EXPECT_EQ(expected[0].entries[0].entries[1].asInt32(), std::nullopt);
}

TEST(BinaryKeyValues, SaysWhereAndWhyBytesAreNotAList) {
    const struct {
        const char* name;
        std::string bytes;
        std::size_t offset;
        std::string reason;
    } cases[] = {
        {"no bytes", "", 0, "the list has no end"},
        {"a map without its end", std::string("\0shortcuts\0", 11), 11, "a map has no end"},
        {"the list without its end", vdf::map("shortcuts", ""), 12, "the list has no end"},
        {"a name without its NUL", "\x01name", 0, "a name runs past the end of the file"},
        {"a string without its NUL", vdf::int32("i", 1) + std::string("\x01s\0text", 7), 7,
         "a string runs past the end of the file"},
        {"a number cut short", std::string("\x02n\0\x01\x02\x03", 6), 0,
         "a number runs past the end of the file"},
        {"an eight-byte number cut short", std::string("\x07n\0\x01\x02\x03\x04", 7), 0,
         "a number runs past the end of the file"},
        {"a wide string", std::string("\x05w\0a\0\0\0\x08", 8), 0, "unknown value type 0x05"},
        {"an unknown type", vdf::text("s", "") + "\x09x", 4, "unknown value type 0x09"},
        {"bytes after the end", vdf::file("") + "\n", 1, "bytes follow the end of the list"},
        {"maps deeper than allowed", nested(keyValueDepthLimit + 1), 3 * keyValueDepthLimit,
         "maps nest deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        const auto read = readKeyValues(c.bytes);
        ASSERT_TRUE(std::holds_alternative<KeyValueError>(read)) << c.name;
        const auto& error = std::get<KeyValueError>(read);
        EXPECT_EQ(error.offset, c.offset) << c.name;
        EXPECT_EQ(error.reason, c.reason) << c.name;
    }
    // The text puts the offset before the reason.
    EXPECT_EQ(keyValueErrorText({7, "a map has no end"}), "at byte 7: a map has no end");
}

TEST(BinaryKeyValues, ReadsNothingPastTheBytesItIsGiven) {
    // Cut anywhere, a whole file is never read whole: the bytes after the cut are not looked at.
    const std::string whole = manyShortcuts(5);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // The view points into whole's own buffer. A reader that looked past length would find the
        // real rest of the file and could succeed, so every prefix failing shows that the reader
        // stops at length.
        const std::string_view cut(whole.data(), length);
        EXPECT_TRUE(std::holds_alternative<KeyValueError>(readKeyValues(cut))) << length;
    }
}

TEST(BinaryKeyValues, DeepNestingIsRefusedAtTheLimit) {
    // A million maps opened: refused at the limit, however many more follow.
    const std::string bytes = nested(1000000);
    // The error reported is the depth reason, not a missing end. Reading therefore stops at the
    // limit and does not go on through the million levels.
    const auto read = readKeyValues(bytes);
    ASSERT_TRUE(std::holds_alternative<KeyValueError>(read));
    EXPECT_EQ(std::get<KeyValueError>(read).reason, "maps nest deeper than 64 levels");
}

TEST(BinaryKeyValues, FindsNamesAsSteamComparesThem) {
    KeyValueList list{KeyValue::string("AppName", "a"), KeyValue::string("appname", "b"),
                      KeyValue::string("Exe\xc3\x89", "c")};
    // Both "AppName" and "appname" fold to "APPNAME"; the first in list order, with the value "a",
    // is returned.
    EXPECT_EQ(findKeyValue(list, "APPNAME")->value, "a");
    EXPECT_EQ(findKeyValue(list, "exe\xc3\x89")->value, "c");
    EXPECT_EQ(findKeyValue(list, "EXE\xc3\xa9"), nullptr); // only ASCII letters fold
    // The whole name must match; a prefix finds nothing.
    EXPECT_EQ(findKeyValue(list, "App"), nullptr);
}
