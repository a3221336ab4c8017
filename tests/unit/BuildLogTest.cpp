#include "pipeline/BuildLog.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A family emoji joined with zero-width joiners: one user-perceived character.
const std::string family =
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";

std::string repeated(const std::string& text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

struct Log {
    std::string text;
    std::size_t characters = 0;
    void append(std::string_view line) { appendToBuildLog(text, characters, line); }
};

} // namespace

TEST(BuildLog, KeepsExactlyTheLimitAndCutsOneCharacterMore) {
    // Each line with its line feed is `perLine` characters; 200000 of them fill the log exactly.
    const struct {
        const char* name;
        std::string line;
        std::size_t perLine;
        std::string lastCharactersOfLine; // the line's last `perLine - 1` characters and its LF
    } cases[] = {
        {"ASCII", std::string(99999, 'a'), 100000, std::string(99998, 'a') + "\n"},
        {"CR LF is one character", "a\r\nb\r\ncde", 8, "\r\nb\r\ncde\n"},
        {"an emoji ZWJ sequence is one character", family + "abc", 5, "abc\n"},
    };
    for (const auto& c : cases) {
        Log log;
        const std::size_t lines = buildLogLimit / c.perLine;
        for (std::size_t i = 0; i < lines; ++i) {
            log.append(c.line);
        }
        const std::string full = repeated(c.line + "\n", lines);
        EXPECT_EQ(log.characters, buildLogLimit) << c.name;
        EXPECT_EQ(log.text, full) << c.name << ": exactly the limit is not cut";

        log.append("");
        // The last 100000 characters: the new empty line, then 99999 from the end of the rest.
        const std::size_t wholeLines = (buildLogKept - 1) / c.perLine;
        const std::string kept =
            c.lastCharactersOfLine + repeated(c.line + "\n", wholeLines) + "\n";
        EXPECT_EQ(log.characters, buildLogKept) << c.name;
        EXPECT_EQ(countCharacters(log.text), buildLogKept) << c.name;
        EXPECT_EQ(log.text, kept) << c.name << ": one more character cuts";
    }
}

TEST(BuildLog, CountStaysTrueOverManyCuts) {
    Log log;
    const std::string lines[] = {"plain line", "caf\xC3\xA9 e\xCC\x81",
                                 "x\r\ny",     family,
                                 "",           "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA flag"};
    for (std::size_t i = 0; i < 200000; ++i) {
        log.append(lines[i % std::size(lines)]);
        if (i % 49999 == 0) {
            EXPECT_EQ(log.characters, countCharacters(log.text)) << "after line " << i;
        }
        ASSERT_LE(log.characters, buildLogLimit);
    }
    EXPECT_EQ(log.characters, countCharacters(log.text));
    EXPECT_EQ(log.text.back(), '\n');
}

TEST(BuildLog, ALineLongerThanTheLimitKeepsItsEnd) {
    Log log;
    log.append("first");
    const std::string line = std::string(150000, 'a') + std::string(150000, 'b');
    log.append(line);
    EXPECT_EQ(log.text, std::string(99999, 'b') + "\n");
    EXPECT_EQ(log.characters, buildLogKept);
}

TEST(BuildLog, CharactersOfManyCombiningMarksAreBoundedInBytes) {
    // Each line is one letter with 20000 combining acute accents: two characters with its line
    // feed, but 40001 bytes.
    std::string letter = "e";
    for (int i = 0; i < 20000; ++i) {
        letter += "\xCC\x81";
    }
    Log log;
    for (int i = 0; i < 1000; ++i) {
        log.append(letter);
        ASSERT_LE(log.text.size(), buildLogByteLimit);
    }
    EXPECT_GE(log.text.size(), buildLogBytesKept - letter.size());
    EXPECT_TRUE(log.text.ends_with(letter + "\n"));
    EXPECT_EQ(log.characters, countCharacters(log.text));
}

TEST(BuildLog, ALineEndingInCarriageReturnJoinsItsLineFeed) {
    Log log;
    log.append("a\r");
    EXPECT_EQ(log.text, "a\r\n");
    EXPECT_EQ(log.characters, 2u);
    EXPECT_EQ(log.characters, countCharacters(log.text));
}

TEST(Characters, AsciiTextCountsCarriageReturnWithLineFeedAsOne) {
    const struct {
        const char* text;
        std::size_t count;
    } counts[] = {
        {"\r\n\r\n", 2}, {"\r\r\n", 2}, {"\n\r", 2}, {"\r", 1}, {"a\r\nb", 3}, {"\n\n", 2},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(countCharacters(c.text), c.count) << c.text;
    }
    const struct {
        const char* text;
        std::size_t last;
        std::size_t offset;
    } offsets[] = {
        {"a\r\n", 1, 1},  {"\r\n", 1, 0}, {"\r\r\n", 1, 1},  {"abc", 0, 3},
        {"abc", 3, 0},    {"abc", 4, 0},  {"\n\r\n", 1, 1},  {"x\r\ny", 2, 1},
        {"ab\r\n", 1, 2}, {"abcd", 2, 2}, {"a\r\nbc", 2, 3}, {"a\r\nb", 2, 1},
    };
    for (const auto& c : offsets) {
        EXPECT_EQ(offsetOfLastCharacters(c.text, c.last), c.offset) << c.text << " " << c.last;
    }
}

TEST(Characters, OffsetAfterTheFirstCharacters) {
    const struct {
        std::string text;
        std::size_t first;
        std::size_t offset;
    } cases[] = {
        {"abc", 0, 0},
        {"abc", 2, 2},
        {"abc", 5, 3},
        {"a\r\nb", 2, 3},
        {"ab\r\n", 2, 2},
        {"ab\r\n", 3, 4},
        {"e\xCC\x81x", 1, 3}, // a letter with a combining mark right after the count
        {"ae\xCC\x81", 1, 1}, // the mark belongs to the second letter
        {family + "ab", 1, family.size()},
        {"\xC3\xA9\xC3\xA9", 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(offsetAfterCharacters(c.text, c.first), c.offset) << c.text << " " << c.first;
    }
}

TEST(Utf8, DecodingKeepsWellFormedRunsAroundReplacements) {
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(decodeUtf8Lossy("ab\xFF"
                              "cd\xC3\xA9"),
              "ab" + fffd + "cd\xC3\xA9");
    EXPECT_EQ(decodeUtf8Lossy(std::string("\0x\xC3", 3)), std::string("\0x", 2) + fffd);
    EXPECT_EQ(decodeUtf8Lossy("\xA9\n"), fffd + "\n");
    EXPECT_EQ(decodeUtf8Lossy(""), "");
}
