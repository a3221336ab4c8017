/*
 * Checks forEachCharacter and countCharacters against Unicode's grapheme break test file. Each
 * line is turned into UTF-8 text and the clusters its break marks give, and both functions must
 * agree with them. The test is skipped when the file is missing and must check more than 500
 * lines, so an emptied file cannot pass.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// Unicode's own test data: every line lists code points with the breaks between them.
TEST(GraphemeClusters, MatchUnicodeGraphemeBreakTest) {
    std::ifstream data("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
    if (!data) {
        GTEST_SKIP() << "Unicode's GraphemeBreakTest.txt is not installed (package unicode-data)";
    }
    // Standard UTF-8 by range; for example 0xE9 is below 0x800, so it becomes 0xC0 | 3 and 0x80 |
    // 0x29, the bytes C3 A9.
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
                // The leading break mark comes before any code point, so the empty cluster it
                // closes is skipped.
                if (!cluster.empty()) {
                    expected.push_back(cluster);
                }
                cluster.clear();
            } else if (word != "\xC3\x97") { // × no break
                const std::string character = encode(std::stoul(word, nullptr, 16));
                cluster += character;
                text += character;
            }
        }
        // Comment lines and blank lines leave no text to check.
        if (text.empty()) {
            continue;
        }
        std::vector<std::string> actual;
        forEachCharacter(text, [&](std::string_view c) { actual.emplace_back(c); });
        EXPECT_EQ(actual, expected) << line;
        EXPECT_EQ(countCharacters(text), expected.size()) << line;
        ++checked;
    }
    EXPECT_GT(checked, 500);
}
