/*
 * Validates and decodes UTF-8, turning each maximal ill-formed subpart into U+FFFD, and splits
 * text into user-perceived characters with utf8proc's grapheme rules to count, cut, split and
 * search by them. ASCII text takes fast paths that skip segmentation, since its only multi-byte
 * character is CR LF. Utf8StreamDecoder holds back the incomplete bytes at the end of one piece
 * until the next piece arrives. Trimming of Unicode whitespace, comparison of canonically composed
 * forms and number parsing in the C locale complete the set.
 */
#include "platform/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <memory>
#include <type_traits>

namespace {

// The sequence length a lead byte starts and the narrower range its second byte must fall in,
// which excludes overlong forms, surrogates and code points above U+10FFFF.
struct LeadByte {
    int length; // total bytes of the sequence, 0 for a byte that cannot start one
    unsigned char secondLow, secondHigh;
};

// Continuation bytes 80–BF, the overlong leads C0 and C1, and F5–FF fall through to length 0.
LeadByte describeLead(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80, 0xBF};
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3, 0x80, 0xBF};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4, 0x80, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// The length of the well-formed sequence at `at`, or the length of its maximal ill-formed
// subpart as a negative number.
long sequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (byte(at) < 0x80) {
        return 1;
    }
    const LeadByte lead = describeLead(byte(at));
    if (lead.length == 0) {
        return -1;
    }
    std::size_t i = at + 1;
    // Only the second byte has the lead's own range; later bytes accept any continuation byte
    // 80–BF.
    for (int k = 1; k < lead.length; ++k, ++i) {
        const unsigned char low = k == 1 ? lead.secondLow : 0x80;
        const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
        if (i >= bytes.size() || byte(i) < low || byte(i) > high) {
            // Running out of bytes fails the same way. Example: E2 82 41 fails at the third byte,
            // giving -2: E2 82 becomes one replacement and 41 is read again.
            return -static_cast<long>(i - at);
        }
    }
    return lead.length;
}

// The length of the start of a character at the very end of `bytes` that more bytes could still
// complete; 0 when `bytes` ends with a whole character or an ill-formed sequence.
std::size_t incompleteTailLength(std::string_view bytes) {
    // A character starts at most three bytes before the end, as the longest sequence is four
    // bytes.
    for (std::size_t length = 1; length <= 3 && length <= bytes.size(); ++length) {
        const std::size_t at = bytes.size() - length;
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte >= 0x80 && byte <= 0xBF) {
            continue; // a continuation byte: the start lies further back
        }
        // Example: an ending F0 9F 98 stops at F0, which wants 4 bytes, and sequenceAt fails
        // exactly at the end with -3, so 3 bytes wait. E0 80 fails with -1, not -2, so it is
        // decoded now as ill-formed.
        const bool cutShort = describeLead(byte).length > static_cast<int>(length) &&
                              sequenceAt(bytes, at) == -static_cast<long>(length);
        return cutShort ? length : 0;
    }
    return 0;
}

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Whether every byte is ASCII. Checks eight bytes at a time.
bool isAscii(std::string_view text) {
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    std::uint64_t any = 0;
    // Reads 32 bytes per round through memcpy, avoiding unaligned loads; `any` accumulates, so one
    // test covers every word read so far.
    for (; at + 4 * sizeof any <= text.size(); at += 4 * sizeof any) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + at, sizeof words);
        any |= words[0] | words[1] | words[2] | words[3];
        if ((any & highBits) != 0) {
            return false;
        }
    }
    // The last bytes, fewer than 32, land in the low byte of `any`, which `highBits` also tests.
    for (; at < text.size(); ++at) {
        any |= static_cast<unsigned char>(text[at]);
    }
    return (any & highBits) == 0;
}

// Calls `visit` with one character; a visitor that returns false ends the walk.
template <typename Visit> bool visitAndGoOn(Visit& visit, std::string_view character) {
    // A visitor returning nothing walks every character; one returning bool can stop early.
    if constexpr (std::is_void_v<std::invoke_result_t<Visit&, std::string_view>>) {
        visit(character);
        return true;
    } else {
        return visit(character);
    }
}

// Walks the user-perceived characters of valid or lossy UTF-8; bytes that do not decode count
// as U+FFFD.
template <typename Visit> void walkCharacters(std::string_view text, Visit&& visit) {
    if (isAscii(text)) {
        // Between two ASCII characters there is always a boundary, except inside a carriage
        // return with its line feed: ASCII text needs no segmentation tables.
        for (std::size_t at = 0; at < text.size();) {
            const bool pair = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
            const std::size_t length = pair ? 2 : 1;
            if (!visitAndGoOn(visit, text.substr(at, length))) {
                return;
            }
            at += length;
        }
        return;
    }
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = -1;
    utf8proc_ssize_t start = 0;
    utf8proc_ssize_t at = 0;
    while (at < size) {
        utf8proc_int32_t codepoint = 0;
        // Bytes that do not decode count as one U+FFFD of one byte each, so the walk always moves
        // forward.
        utf8proc_ssize_t length = utf8proc_iterate(data + at, size - at, &codepoint);
        if (length <= 0) {
            codepoint = 0xFFFD;
            length = 1;
        }
        // A boundary before `codepoint` ends the character running from `start`; `state` carries
        // what the stateful rules need from one pair to the next.
        if (previous >= 0 && utf8proc_grapheme_break_stateful(previous, codepoint, &state)) {
            if (!visitAndGoOn(visit, text.substr(static_cast<std::size_t>(start),
                                                 static_cast<std::size_t>(at - start)))) {
                return;
            }
            start = at;
        }
        previous = codepoint;
        at += length;
    }
    // The last character is visited after the loop, and its return value is ignored since the walk
    // ends anyway.
    if (at > start) {
        visit(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    }
}

// Tab, LF through CR and NEL, plus every code point in the space, line and paragraph separator
// categories.
bool isTrimmable(utf8proc_int32_t codepoint) {
    if (codepoint == '\t' || (codepoint >= 0x0A && codepoint <= 0x0D) || codepoint == 0x85) {
        return true;
    }
    const auto category = utf8proc_category(codepoint);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

// Canonical composition; when utf8proc reports an error, such as for invalid UTF-8, the text is
// returned unchanged.
std::string normalisedComposed(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    const auto length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0) {
        return std::string(text);
    }
    // utf8proc_map allocates the result with malloc, so it is released with free after the copy is
    // made.
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
    return {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)};
}

// Between two ASCII characters there is always a character boundary, except inside a carriage
// return with its line feed. So ASCII text needs no segmentation tables.
std::size_t countCarriageReturnLineFeeds(std::string_view text) {
    // Carriage returns are rare in most output: find each one rather than look at every byte.
    std::size_t pairs = 0;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        const auto* found = static_cast<const char*>(std::memchr(at, '\r', end - at));
        if (found == nullptr) {
            break;
        }
        // Only a \r followed by \n inside the text counts; a \r as the last byte adds nothing.
        pairs += static_cast<std::size_t>(found + 1 < end && found[1] == '\n');
        at = found + 1;
    }
    return pairs;
}

std::size_t countAsciiCharacters(std::string_view text) {
    // Each CR LF is two bytes but one character: "a\r\nb" is 4 bytes with 1 pair, so 3 characters.
    return text.size() - countCarriageReturnLineFeeds(text);
}

std::size_t offsetOfLastAsciiCharacters(std::string_view text, std::size_t count) {
    if (count >= text.size()) {
        return 0;
    }
    // Usually the last `count` bytes hold no carriage return with line feed, and the cut does not
    // fall inside one: then they are the last `count` characters.
    const std::size_t cut = text.size() - count;
    // Example: "a\r\nb" with count 2 gives cut 2, between \r and \n, so the slow path below is
    // taken.
    const bool cutInsidePair = cut > 0 && text[cut - 1] == '\r' && text[cut] == '\n';
    if (!cutInsidePair && countCarriageReturnLineFeeds(text.substr(cut)) == 0) {
        return cut;
    }
    // Steps back one character at a time, two bytes for CR LF: for "a\r\nb" and count 2, `at` goes
    // 4, 3, then 1.
    std::size_t at = text.size();
    for (; count > 0 && at > 0; --count) {
        --at;
        if (text[at] == '\n' && at > 0 && text[at - 1] == '\r') {
            --at;
        }
    }
    // A text with fewer characters than `count` is taken whole.
    return count > 0 ? 0 : at;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    // Only ASCII A–Z are folded, so `lowerWord` must already be lowercase; texts of different
    // length never match.
    return std::equal(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

std::size_t countWhile(std::string_view text, std::size_t at, int (*accept)(int)) {
    std::size_t count = 0;
    while (at + count < text.size() && accept(static_cast<unsigned char>(text[at + count]))) {
        ++count;
    }
    return count;
}

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(int c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Digits, an optional fraction and an optional exponent, ending exactly at the end of `text`.
bool isUnsignedNumber(std::string_view text, int (*digit)(int), char exponentLetter,
                      bool exponentRequired) {
    // Example: ".5" has no integer digits but one in its fraction and passes; "." alone has no
    // digit and fails.
    std::size_t at = countWhile(text, 0, digit);
    std::size_t digits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = countWhile(text, at + 1, digit);
        digits += fraction;
        at += 1 + fraction;
    }
    if (digits == 0) {
        return false;
    }
    // `| 0x20` lowers an ASCII capital, so 'E' and 'P' match as well.
    if (at < text.size() && (text[at] | 0x20) == exponentLetter) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        // Exponent digits are decimal even after a hexadecimal mantissa.
        const std::size_t exponent = countWhile(text, at, [](int c) { return int(isDigit(c)); });
        if (exponent == 0) {
            return false;
        }
        at += exponent;
    } else if (exponentRequired) {
        return false;
    }
    return at == text.size();
}

bool isRealNumber(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity") ||
        equalsIgnoringCase(text, "nan")) {
        return true;
    }
    // Example: "0x1.8p1" is read as hexadecimal; "0x" alone is too short, goes to the decimal path
    // and fails at 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] | 0x20) == 'x') {
        return isUnsignedNumber(
            text.substr(2), [](int c) { return int(isHexDigit(c)); }, 'p', false);
    }
    return isUnsignedNumber(
        text, [](int c) { return int(isDigit(c)); }, 'e', false);
}

locale_t cLocale() {
    // Created once and kept for the life of the process, so '.' is the decimal point whatever the
    // user's locale.
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const long length = sequenceAt(bytes, at);
        if (length < 0) {
            return false;
        }
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::string decodeUtf8Lossy(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    // Well-formed runs are copied whole; only ill-formed sequences are replaced one by one.
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        if (at + 8 <= bytes.size()) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                at += 8; // eight ASCII bytes
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const long length = sequenceAt(bytes, at);
        if (length > 0) {
            at += static_cast<std::size_t>(length);
            continue;
        }
        // The well-formed bytes since the last replacement go first, then one U+FFFD for the whole
        // ill-formed subpart: 41 E2 82 42 gives 41 EF BF BD 42.
        text.append(bytes.substr(runStart, at - runStart));
        text.append(replacementCharacter);
        at += static_cast<std::size_t>(-length);
        runStart = at;
    }
    // The bytes after the last replacement; with no replacement this copies the input whole.
    text.append(bytes.substr(runStart));
    return text;
}

// Bytes held back last time go before the new piece, then an incomplete ending is held back again:
// a piece ending E2 82 returns without them, and a next piece starting AC completes E2 82 AC.
std::string Utf8StreamDecoder::decode(std::string_view piece) {
    std::string joined;
    std::string_view bytes = piece;
    if (!waiting_.empty()) {
        joined = std::move(waiting_);
        joined.append(piece);
        bytes = joined;
    }
    const std::size_t whole = bytes.size() - incompleteTailLength(bytes);
    std::string text = decodeUtf8Lossy(bytes.substr(0, whole));
    waiting_.assign(bytes.substr(whole));
    return text;
}

// Bytes still waiting can no longer be completed, so they decode as ill-formed and become U+FFFD.
std::string Utf8StreamDecoder::finish() {
    std::string text = decodeUtf8Lossy(waiting_);
    waiting_.clear();
    return text;
}

void forEachCharacter(std::string_view text, const std::function<void(std::string_view)>& visit) {
    walkCharacters(text, visit);
}

std::size_t countCharacters(std::string_view text) {
    if (isAscii(text)) {
        return countAsciiCharacters(text);
    }
    std::size_t count = 0;
    walkCharacters(text, [&](std::string_view) { ++count; });
    return count;
}

std::size_t offsetOfLastCharacters(std::string_view text, std::size_t count) {
    if (isAscii(text)) {
        return offsetOfLastAsciiCharacters(text, count);
    }
    // Counts every character first, then finds where the first total minus `count` end, walking
    // the text twice.
    const std::size_t total = countCharacters(text);
    return total <= count ? 0 : offsetAfterCharacters(text, total - count);
}

std::size_t offsetAfterCharacters(std::string_view text, std::size_t count) {
    // Usually the first `count` bytes and the one after them are ASCII without a carriage
    // return: then a character ends right after them.
    const std::size_t end = std::min(count, text.size());
    // One byte more is checked: a non-ASCII byte after the prefix could join its last character,
    // and a \r could pair with a following \n. With `count` past the end the result is the text's
    // size.
    const std::string_view prefix = text.substr(0, end + 1);
    if (isAscii(prefix) && std::memchr(prefix.data(), '\r', prefix.size()) == nullptr) {
        return end;
    }
    std::size_t offset = 0;
    std::size_t left = count;
    walkCharacters(text, [&](std::string_view character) {
        // The visitor stops at the character after the `count`-th; a shorter text gives its full
        // size.
        if (left == 0) {
            return false;
        }
        --left;
        offset += character.size();
        return true;
    });
    return offset;
}

std::vector<std::string> splitAtCharacters(std::string_view text,
                                           std::initializer_list<std::string_view> separators) {
    std::vector<std::string> pieces;
    std::string piece;
    walkCharacters(text, [&](std::string_view character) {
        // Separators match only as whole characters, never inside a larger cluster; runs of
        // separators, or one at either end, give no empty pieces.
        if (std::find(separators.begin(), separators.end(), character) != separators.end()) {
            if (!piece.empty()) {
                pieces.push_back(std::move(piece));
                piece.clear();
            }
        } else {
            piece.append(character);
        }
    });
    if (!piece.empty()) {
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool containsCharacters(std::string_view text, std::string_view needle) {
    // Both texts are compared character by character, so the needle never matches part of a
    // cluster.
    std::vector<std::string_view> wanted;
    walkCharacters(needle, [&](std::string_view character) { wanted.push_back(character); });
    if (wanted.empty()) {
        return true;
    }
    // The last wanted.size() characters seen, as a ring, so a huge text needs no copy.
    std::vector<std::string_view> recent(wanted.size());
    std::size_t seen = 0;
    bool found = false;
    walkCharacters(text, [&](std::string_view character) {
        // This visitor returns nothing, so the rest of the text is still walked after a match.
        if (found) {
            return;
        }
        // After the increment, slot `seen % size` holds the oldest character kept, so `k` compares
        // from oldest to newest.
        recent[seen % recent.size()] = character;
        ++seen;
        if (seen < recent.size()) {
            return;
        }
        found = true;
        for (std::size_t k = 0; k < wanted.size() && found; ++k) {
            found = recent[(seen + k) % recent.size()] == wanted[k];
        }
    });
    return found;
}

std::string trimWhitespaceAndLineBreaks(std::string_view text) {
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    utf8proc_ssize_t begin = -1;
    utf8proc_ssize_t end = 0;
    // `begin` marks the first byte and `end` the end of the last code point that is not trimmable;
    // undecodable bytes count as U+FFFD, which is kept.
    for (utf8proc_ssize_t at = 0; at < size;) {
        utf8proc_int32_t codepoint = 0;
        utf8proc_ssize_t length = utf8proc_iterate(data + at, size - at, &codepoint);
        if (length <= 0) {
            codepoint = 0xFFFD;
            length = 1;
        }
        if (!isTrimmable(codepoint)) {
            if (begin < 0) {
                begin = at;
            }
            end = at + length;
        }
        at += length;
    }
    // A text that is empty or all trimmable gives empty text.
    if (begin < 0) {
        return {};
    }
    return std::string(
        text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

bool canonicallyEqual(std::string_view left, std::string_view right) {
    // Equal bytes skip normalisation; otherwise "é" as one code point equals "e" followed by a
    // combining acute accent.
    return left == right || normalisedComposed(left) == normalisedComposed(right);
}

std::optional<double> parseRealNumber(std::string_view text) {
    if (!isRealNumber(text)) {
        return std::nullopt;
    }
    // Only text of an accepted shape, with no surrounding blanks, reaches strtod_l, which needs a
    // terminated string.
    const std::string terminated(text);
    return ::strtod_l(terminated.c_str(), nullptr, cLocale());
}
