/*
 * Tests UTF-8 validation, one-shot lossy decoding and a stream decoder fed in pieces, which must
 * give the same text as decoding all at once.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Utf8, ValidatesAndDecodesWithReplacement) {
    EXPECT_TRUE(isValidUtf8("plain \xC3\xA9 \xF0\x9F\x98\x80"));
    // The explicit length keeps the embedded NUL, which counts as valid UTF-8.
    EXPECT_TRUE(isValidUtf8(std::string("nul\0inside", 10)));
    for (const char* bad :
         {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\x80"}) {
        EXPECT_FALSE(isValidUtf8(bad)) << bad;
    }
    const std::string fffd = "\xEF\xBF\xBD";
    // An unfinished sequence cut short by the end or by an ASCII byte becomes one replacement
    // character, whereas a sequence rejected as ill-formed yields one replacement per byte.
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

namespace {

// Decodes `pieces` one after the other with one stream decoder, then finishes the stream.
std::string decodeInPieces(const std::vector<std::string>& pieces) {
    Utf8StreamDecoder decoder;
    std::string text;
    for (const std::string& piece : pieces) {
        text += decoder.decode(piece);
    }
    // finish flushes whatever is still pending, so a partial character left at the end still shows
    // as a replacement character.
    return text + decoder.finish();
}

} // namespace

// The three characters have two, three and four bytes, so each length is cut at every inner
// position.
TEST(Utf8Stream, ACharacterCutAnywhereArrivesWhole) {
    const std::string characters[] = {"\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"};
    for (const std::string& character : characters) {
        const std::string text = "a" + character + "b";
        // Every cut from after the first byte to before the last, including each position inside
        // the character.
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            EXPECT_EQ(decodeInPieces({text.substr(0, cut), text.substr(cut)}), text)
                << character.size() << "-byte character cut after byte " << cut;
        }
        // One byte at a time, and with empty pieces between.
        std::vector<std::string> bytes;
        for (const char byte : text) {
            bytes.emplace_back(1, byte);
            // Empty pieces check that decoding nothing keeps a pending partial sequence intact.
            bytes.emplace_back();
        }
        EXPECT_EQ(decodeInPieces(bytes), text) << character.size() << "-byte character";
    }
}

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
    // Each case is also decoded whole, so the stream decoder must agree with decodeUtf8Lossy
    // however the bytes are split.
    for (const auto& c : cases) {
        std::string whole;
        for (const std::string& piece : c.pieces) {
            whole += piece;
        }
        EXPECT_EQ(decodeInPieces(c.pieces), c.text) << c.name;
        EXPECT_EQ(decodeUtf8Lossy(whole), c.text) << c.name << ", all at once";
    }
}
