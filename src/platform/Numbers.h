#pragma once

#include <optional>
#include <string_view>

// Parses a whole text as one real number, whatever the process locale: an optional sign, then
// decimal digits with optional fraction and exponent, or a hexadecimal floating-point number, or
// inf, infinity or nan in any letter case. Anything before or after the number gives nothing.
std::optional<double> parseRealNumber(std::string_view text);

// The value of one hexadecimal digit, either letter case; -1 for any other character.
inline int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
