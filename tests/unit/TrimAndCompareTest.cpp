/*
 * Tests trimming of white space and line breaks, and comparison of texts by canonical Unicode
 * equivalence.
 */
#include "platform/TrimAndCompare.h"

#include <gtest/gtest.h>

#include <string>

// An all-blank text trims to empty, and trimming stops at the first character that is neither
// white space nor a line break.
TEST(Trimming, DropsWhiteSpaceAndLineBreaksAtBothEnds) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"1.2.3\n", "1.2.3"},
        {" \t\r\n1.0 beta\x0B\x0C\r\n", "1.0 beta"},
        {"\xC2\x85\xC2\xA0\xE2\x80\xA8\xE2\x80\xA9\xE3\x80\x80v1\xE2\x80\x83", "v1"},
        {"\n\n", ""},
        {"", ""},
        {"\xE2\x80\x8Bv\xE2\x80\x8B", "\xE2\x80\x8Bv\xE2\x80\x8B"}, // zero-width space is Cf
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimWhitespaceAndLineBreaks(c.text), c.trimmed) << c.text;
    }
}

TEST(CanonicalEquivalence, ComparesComposedForms) {
    EXPECT_TRUE(canonicallyEqual("1.0 caf\xC3\xA9", "1.0 cafe\xCC\x81"));
    EXPECT_TRUE(canonicallyEqual("", ""));
    // Comparison does no trimming, so a trailing line break makes texts differ.
    EXPECT_FALSE(canonicallyEqual("1.0 abc", "1.0 abc\n"));
    EXPECT_FALSE(canonicallyEqual("\xEF\xAC\x81", "fi")); // compatibility forms differ
}
