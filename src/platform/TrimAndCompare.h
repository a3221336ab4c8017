#pragma once

#include <string>
#include <string_view>

// Unicode-aware trimming and comparison of UTF-8 text.

// Drops leading and trailing white space and line breaks: Unicode categories Zs, Zl, Zp, tab,
// U+000A to U+000D and U+0085.
std::string trimWhitespaceAndLineBreaks(std::string_view text);

// Whether two texts are canonically equivalent (equal after NFC normalisation).
bool canonicallyEqual(std::string_view left, std::string_view right);
