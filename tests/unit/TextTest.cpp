/*
 * Unit tests for the platform text and path helpers: joining and trimming paths, splitting and
 * counting user-perceived characters, UTF-8 validation and lossy decoding, Unicode-aware trimming,
 * canonical comparison and locale-independent number parsing. Most tests run a table of inputs and
 * expected outputs through one helper and tag each failure with its input. The stream-decoder
 * tests also decode the same bytes with decodeUtf8Lossy, so the two decoding paths must agree byte
 * for byte.
 */
#include "platform/Text.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Extra trailing separators on the base collapse into one. An empty base returns the relative part
// unchanged. Spaces, quotes and non-ASCII bytes in either part pass through untouched.
TEST(PathJoin, AppendsOneSeparatorAndKeepsTheRelativePartUnchanged) {
    const struct {
        const char* base;
        const char* relative;
        const char* joined;
    } cases[] = {
        {"/home/me", "a b/c", "/home/me/a b/c"},
        {"/home/me/", "x", "/home/me/x"},
        {"/home/me//", "x", "/home/me/x"},
        {"", "MacOS/TarnveilRemastered", "MacOS/TarnveilRemastered"},
        {"/", "x", "/x"},
        {"/Users/m\xC3\xA9 x", "\"quoted\"", "/Users/m\xC3\xA9 x/\"quoted\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinPath(c.base, c.relative), c.joined) << c.base << " + " << c.relative;
    }
}

// Trailing separators are dropped before the last component is removed, so "a/b//" gives "a". The
// root keeps its slash, and a bare name or an empty path gives an empty string.
TEST(PathJoin, RemovesTheLastComponent) {
    const struct {
        const char* path;
        const char* parent;
    } cases[] = {
        {"/a/Tarnveil Remastered.app/Contents", "/a/Tarnveil Remastered.app"},
        {"/Contents/", "/"},
        {"/", "/"},
        {"//", "/"},
        {"/x", "/"},
        {"name", ""},
        {"", ""},
        {"a/b//", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(removeLastPathComponent(c.path), c.parent) << c.path;
    }
}

// Runs of separators and a trailing separator yield no empty pieces: "a b  c " gives three pieces
// even though it has four spaces.
TEST(Characters, SplitAtSeparatorsAsUserPerceivedCharacters) {
    using Pieces = std::vector<std::string>;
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
    // Several separators can be given at once, and characters not in the list, such as the tab
    // here, stay inside a piece.
    EXPECT_EQ(splitAtCharacters("a\tb c\nd", {" ", "\n"}), (Pieces{"a\tb", "c", "d"}));
}

// Counts are of grapheme clusters, not bytes. "a\r\nb" counts 3 because CR LF forms one cluster,
// while "\n\r" counts 2 because only a CR followed by an LF joins.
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
    for (const auto& c : counts) {
        EXPECT_EQ(countCharacters(c.text), c.count) << c.text;
    }
    // offsetOfLastCharacters gives the byte offset where the final `last` clusters begin. In
    // "ab\r\ncd" the clusters are a, b, CR LF, c and d, so the last three start at byte 2. Asking
    // for zero gives the text size, and asking for more clusters than exist gives 0.
    const struct {
        const char* text;
        std::size_t last;
        std::size_t offset;
    } offsets[] = {
        {"ab\r\ncd", 3, 2}, {"ab", 5, 0},   {"a\r\n", 1, 1},   {"\r\n", 1, 0},   {"\r\r\n", 1, 1},
        {"abc", 0, 3},      {"abc", 3, 0},  {"abc", 4, 0},     {"\n\r\n", 1, 1}, {"x\r\ny", 2, 1},
        {"ab\r\n", 1, 2},   {"abcd", 2, 2}, {"a\r\nbc", 2, 3}, {"a\r\nb", 2, 1},
    };
    for (const auto& c : offsets) {
        EXPECT_EQ(offsetOfLastCharacters(c.text, c.last), c.offset) << c.text << " " << c.last;
    }
}

// Matching is case-sensitive and works on whole characters. A closing quote followed by a
// combining mark belongs to a longer character, so the needle does not match there.
TEST(Characters, ContainsARunOfCharacters) {
    EXPECT_TRUE(containsCharacters("\t\t\"path\"\t\t\"/x\"", "\"path\""));
    EXPECT_FALSE(containsCharacters("\t\t\"Path\"", "\"path\""));
    EXPECT_FALSE(containsCharacters("\"path\"\xCC\x81", "\"path\""));
    EXPECT_TRUE(containsCharacters("x\"path\"", "\"path\""));
}

TEST(Utf8, ValidatesAndDecodesWithReplacement) {
    EXPECT_TRUE(isValidUtf8("plain \xC3\xA9 \xF0\x9F\x98\x80"));
    // Valid text may hold an embedded NUL, so the length has to come from the string and not from
    // a terminator.
    EXPECT_TRUE(isValidUtf8(std::string("nul\0inside", 10)));
    for (const char* bad :
         {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\x80"}) {
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
    }
    // A truncated but otherwise valid prefix becomes a single replacement, so "\xE2\x82x" gives
    // one replacement and then x. Each byte of a sequence that can never be valid becomes its own
    // replacement, so "\xC0\x80" gives two.
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string bytes;
        std::string text;
    } decodings[] = {
        {"a\xC3", "a" + fffd},
        {"\xE2\x82", fffd},
        {"\xE2\x82x", fffd + "x"},
        {"\xF0\x9F\x98", fffd},
        {"\xC0\x80", fffd + fffd},
        {"\xED\xA0\x80", fffd + fffd + fffd},
        {"ok \xC3\xA9", "ok \xC3\xA9"},
        {"ab\xFF"
         "cd\xC3\xA9",
         "ab" + fffd + "cd\xC3\xA9"},
        {std::string("\0x\xC3", 3), std::string("\0x", 2) + fffd},
        {"\xA9\n", fffd + "\n"},
        {"", ""},
    };
    for (const auto& c : decodings) {
        EXPECT_EQ(decodeUtf8Lossy(c.bytes), c.text) << c.bytes;
    }
}

// White space and line breaks beyond ASCII are trimmed as well, but only at the ends; inner spaces
// such as the one in "1.0 beta" stay.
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

// Strings compare equal when their composed forms match, so a composed letter equals the same
// letter spelled with a combining mark. A trailing newline still makes two strings differ.
TEST(CanonicalEquivalence, ComparesComposedForms) {
    EXPECT_TRUE(canonicallyEqual("1.0 caf\xC3\xA9", "1.0 cafe\xCC\x81"));
    EXPECT_TRUE(canonicallyEqual("", ""));
    EXPECT_FALSE(canonicallyEqual("1.0 abc", "1.0 abc\n"));
    EXPECT_FALSE(canonicallyEqual("\xEF\xAC\x81", "fi")); // compatibility forms differ
}

// Hex forms scale by a power of two: "0x1p4" is 1 × 2^4 = 16 and "-0x1.8P1" is -1.5 × 2 = -3. A
// comma decimal, surrounding spaces, a dangling exponent or trailing junk all give nullopt rather
// than a partial value.
TEST(RealNumbers, FollowTheGrammarWhateverTheLocale) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"3", 3.0},
        {"-0.25", -0.25},
        {"+1e3", 1000.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E-2", 0.01},
        {"0x10", 16.0},
        {"0x1p4", 16.0},
        {"0X.8", 0.5},
        {"-0x1.8P1", -3.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"0x", std::nullopt},
        {"0x.p1", std::nullopt},
        {"1,5", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1x", std::nullopt},
        {"nan(1)", std::nullopt},
        {"infin", std::nullopt},
        {"e5", std::nullopt},
        {"1e+", std::nullopt},
        {"..5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseRealNumber(c.text), c.value) << c.text;
    }
    // The infinity and NaN words are accepted in any letter case, unlike "infin" and "nan(1)"
    // above.
    EXPECT_TRUE(std::isinf(*parseRealNumber("InFiNiTy")));
    EXPECT_TRUE(std::isinf(*parseRealNumber("-inf")));
    EXPECT_TRUE(std::isnan(*parseRealNumber("NaN")));
}

namespace {

// Decodes `pieces` one after the other with one stream decoder, then finishes the stream.
std::string decodeInPieces(const std::vector<std::string>& pieces) {
    // The decoder holds unfinished bytes between decode calls. The closing finish call flushes
    // whatever is still pending, which is where a truncated tail turns into a replacement.
    Utf8StreamDecoder decoder;
    std::string text;
    for (const std::string& piece : pieces) {
        text += decoder.decode(piece);
    }
    return text + decoder.finish();
}

} // namespace

TEST(Utf8Stream, ACharacterCutAnywhereArrivesWhole) {
    const std::string characters[] = {"\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"};
    for (const std::string& character : characters) {
        const std::string text = "a" + character + "b";
        // Every cut from 1 to size-1 is tried. With the 4-byte character the text is 6 bytes long,
        // so cuts 1 to 5 split it before, inside and after the character.
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            EXPECT_EQ(decodeInPieces({text.substr(0, cut), text.substr(cut)}), text)
                << character.size() << "-byte character cut after byte " << cut;
        }
        // One byte at a time, and with empty pieces between.
        std::vector<std::string> bytes;
        for (const char byte : text) {
            bytes.emplace_back(1, byte);
            // The empty pieces check that decoding nothing neither emits nor loses pending bytes.
            bytes.emplace_back();
        }
        EXPECT_EQ(decodeInPieces(bytes), text) << character.size() << "-byte character";
    }
}

// When a pending lead byte meets another lead byte, it is flushed as one replacement and the new
// sequence still decodes. A piece that ends mid-character becomes a replacement once a
// non-continuation byte arrives or the stream finishes.
TEST(Utf8Stream, IllFormedAndUnfinishedSequencesBecomeReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        const char* name;
        std::vector<std::string> pieces;
        std::string text;
    } cases[] = {
        {"a wrong second byte across pieces", {"\xE0", "\x80x"}, fffd + fffd + "x"},
        {"a surrogate across pieces", {"\xED\xA0", "\x80"}, fffd + fffd + fffd},
        {"a lead byte after a lead byte", {"\xC3", "\xC3\xA9"}, fffd + "\xC3\xA9"},
        {"above U+10FFFF", {"\xF4", "\x90\x80\x80"}, fffd + fffd + fffd + fffd},
        {"a lone continuation byte", {"a\x80", "b"}, "a" + fffd + "b"},
        {"a byte that never starts a sequence", {"\xFF"}, fffd},
        {"unfinished at the end", {"ok\xF0\x9F", "\x98"}, "ok" + fffd},
        {"a missing last byte, then ASCII", {"\xE6\x97", "x"}, fffd + "x"},
        {"nothing", {}, ""},
    };
    // Each case is also decoded in one go, so the piecewise result must equal decodeUtf8Lossy on
    // the joined bytes wherever the cuts fall.
    for (const auto& c : cases) {
        std::string whole;
        for (const std::string& piece : c.pieces) {
            whole += piece;
        }
        EXPECT_EQ(decodeInPieces(c.pieces), c.text) << c.name;
        EXPECT_EQ(decodeUtf8Lossy(whole), c.text) << c.name << ", all at once";
    }
}
