#pragma once

#include <optional>
#include <string_view>

// Parses a whole text as one real number, whatever the process locale: an optional sign, then
// decimal digits with optional fraction and exponent, or a hexadecimal floating-point number, or
// inf, infinity or nan in any letter case. Anything before or after the number gives nothing.
std::optional<double> parseRealNumber(std::string_view text);
