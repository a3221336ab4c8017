/*
 * Recognises the number forms `strtod` would read and parses them in the "C" locale.
 * `isRealNumber` checks the whole text first: an optional sign, then either an inf/infinity/nan
 * word, a "0x" hexadecimal body, or a decimal body, with `isUnsignedNumber` doing the digit,
 * fraction and exponent scan. Only a text that passes is copied and handed to `strtod_l`, so a
 * partial read is never possible.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    // `lowerWord` must already be lower case: only `text`'s letters are folded (adding 32 turns
    // 'A' into 'a'), so "INF" matches "inf".
    return std::equal(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

std::size_t countWhile(std::string_view text, std::size_t at, int (*accept)(int)) {
    std::size_t count = 0;
    // Each char is widened through unsigned char before it reaches `accept`, so a byte above 127
    // never arrives as a negative value.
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
    std::size_t at = countWhile(text, 0, digit);
    std::size_t digits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = countWhile(text, at + 1, digit);
        // Digits before and after the point count together: ".5" and "5." pass, a lone "." has 0
        // digits and fails.
        digits += fraction;
        at += 1 + fraction;
    }
    if (digits == 0) {
        return false;
    }
    // OR-ing 0x20 folds 'E' to 'e' and 'P' to 'p'; the exponent's digits are decimal even after a
    // hexadecimal body.
    if (at < text.size() && (text[at] | 0x20) == exponentLetter) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponent = countWhile(text, at, [](int c) { return int(isDigit(c)); });
        // An exponent letter with no digits after it, as in "1e" or "1e+", rejects the whole text.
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
    // Example: "0x1.8p3" takes this path with body "1.8p3", which `strtod_l` reads as 1.5 × 2³ =
    // 12. A bare "0x" is too short and falls through to the decimal scan, where the 'x' stops it.
    if (text.size() > 2 && text[0] == '0' && (text[1] | 0x20) == 'x') {
        return isUnsignedNumber(
            text.substr(2), [](int c) { return int(isHexDigit(c)); }, 'p', false);
    }
    return isUnsignedNumber(
        text, [](int c) { return int(isDigit(c)); }, 'e', false);
}

locale_t cLocale() {
    // Created once on first use and never freed; the "C" locale makes '.' the decimal point
    // whatever the process locale says.
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

std::optional<double> parseRealNumber(std::string_view text) {
    if (!isRealNumber(text)) {
        return std::nullopt;
    }
    // A string_view need not end in a zero byte, and `strtod_l` reads up to one.
    const std::string terminated(text);
    return ::strtod_l(terminated.c_str(), nullptr, cLocale());
}
