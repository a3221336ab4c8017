/*
 * Tests the grapheme-cluster helpers, which split at separators, count, search, and find byte
 * offsets, all with the user-perceived character as the unit rather than the byte or the code
 * point. A separator or needle matches only whole characters, so a combining mark after it, or a
 * CR joined to a following LF, makes it a different character. The last test checks
 * forEachCharacter and countCharacters against every line of Unicode's grapheme break test data
 * when that file is installed.
 */
#include "platform/Characters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A family emoji joined with zero-width joiners: one user-perceived character.
const std::string family =
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";

} // namespace

TEST(Characters, SplitAtSeparatorsAsUserPerceivedCharacters) {
    using Pieces = std::vector<std::string>;
    // Runs of separators and a trailing separator yield no empty pieces.
    EXPECT_EQ(splitAtCharacters("a b  c ", {" "}), (Pieces{"a", "b", "c"}));
    EXPECT_EQ(splitAtCharacters("", {" "}), Pieces{});
    // A carriage return with its line feed is one character that is no line feed.
    EXPECT_EQ(splitAtCharacters("x\r\ny\nz", {"\n"}), (Pieces{"x\r\ny", "z"}));
    // A quote or space followed by a combining mark is not a quote or space.
    EXPECT_EQ(splitAtCharacters("a\"\xCC\x81"
                                "b\"c",
                                {"\""}),
              (Pieces{"a\"\xCC\x81"
                      "b",
                      "c"}));
    EXPECT_EQ(splitAtCharacters("a \xCC\x81"
                                "b c",
                                {" "}),
              (Pieces{"a \xCC\x81"
                      "b",
                      "c"}));
    // Several separators may be given; the tab is not among them, so it stays inside its piece.
    EXPECT_EQ(splitAtCharacters("a\tb c\nd", {" ", "\n"}), (Pieces{"a\tb", "c", "d"}));
}

TEST(Characters, CountsGraphemeClusters) {
    const struct {
        const char* text;
        std::size_t count;
    } counts[] = {
        {"", 0},
        {"abc", 3},
        {"a\r\nb", 3},
        {"\r\n\r\n", 2},
        {"\r\r\n", 2},
        {"\n\r", 2},
        {"\r", 1},
        {"\n\n", 2},
        // A family emoji joined with zero-width joiners is one character.
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1},
        {"e\xCC\x81", 1},
    };
    // CR CR LF counts two, since only the second CR joins the LF. LF CR also counts two, since the
    // pair forms only in the order CR then LF.
    for (const auto& c : counts) {
        EXPECT_EQ(countCharacters(c.text), c.count) << c.text;
    }
}

TEST(Characters, ContainsARunOfCharacters) {
    EXPECT_TRUE(containsCharacters("\t\t\"path\"\t\t\"/x\"", "\"path\""));
    // Matching is case-sensitive.
    EXPECT_FALSE(containsCharacters("\t\t\"Path\"", "\"path\""));
    // A combining mark after the closing quote turns that quote into another character, so there
    // is no match.
    EXPECT_FALSE(containsCharacters("\"path\"\xCC\x81", "\"path\""));
    // A match may start after any character, not only after a separator.
    EXPECT_TRUE(containsCharacters("x\"path\"", "\"path\""));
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
    // The result is the byte offset after the first `first` characters, capped at the text's size:
    // "abc" with 5 gives 3. In "ab" followed by CR LF, two characters end at offset 2, before the
    // CR, and three end at 4, after the LF.
    for (const auto& c : cases) {
        EXPECT_EQ(offsetAfterCharacters(c.text, c.first), c.offset) << c.text << " " << c.first;
    }
}

// Unicode's own test data: every line lists code points with the breaks between them.
TEST(Characters, MatchUnicodeGraphemeBreakTest) {
    // The data is read from a system path; the test is skipped rather than failed when the file is
    // absent.
    std::ifstream data("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
    if (!data) {
        GTEST_SKIP() << "Unicode's GraphemeBreakTest.txt is not installed (package unicode-data)";
    }
    // Encodes a code point as 1 to 4 UTF-8 bytes chosen by range. For example, 0x300 lies below
    // 0x800 and becomes 0xC0|0xC = 0xCC, then 0x80|0x00 = 0x80.
    const auto encode = [](unsigned long codepoint) {
        std::string utf8;
        if (codepoint < 0x80) {
            utf8 += static_cast<char>(codepoint);
        } else if (codepoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | (codepoint >> 6));
            utf8 += static_cast<char>(0x80 | (codepoint & 0x3F));
        } else if (codepoint < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (codepoint >> 12));
            utf8 += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (codepoint & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (codepoint >> 18));
            utf8 += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (codepoint & 0x3F));
        }
        return utf8;
    };
    std::string line;
    int checked = 0;
    while (std::getline(data, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        std::string text;
        std::vector<std::string> expected;
        std::string cluster;
        while (words >> word) {
            if (word == "\xC3\xB7") { // ÷ break
                // The leading break mark has no cluster before it, so nothing empty is pushed; the
                // final break mark at the line's end pushes the last cluster.
                if (!cluster.empty()) {
                    expected.push_back(cluster);
                }
                cluster.clear();
            } else if (word != "\xC3\x97") { // × no break
                // Any other word is a hex code point, added both to the current expected cluster
                // and to the whole text.
                const std::string character = encode(std::stoul(word, nullptr, 16));
                cluster += character;
                text += character;
            }
        }
        if (text.empty()) {
            continue;
        }
        std::vector<std::string> actual;
        forEachCharacter(text, [&](std::string_view c) { actual.emplace_back(c); });
        EXPECT_EQ(actual, expected) << line;
        EXPECT_EQ(countCharacters(text), expected.size()) << line;
        ++checked;
    }
    // Ensures the file actually supplied cases, so that an empty or unreadable file cannot pass
    // silently.
    EXPECT_GT(checked, 500);
}
