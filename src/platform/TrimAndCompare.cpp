/*
 * Trims by one scan over code points with utf8proc, keeping the span from the first to the last
 * code point that is not trimmable. Compares by normalising both texts to NFC with utf8proc_map.
 */
#include "platform/TrimAndCompare.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace {

bool isTrimmable(utf8proc_int32_t codepoint) {
    if (codepoint == '\t' || (codepoint >= 0x0A && codepoint <= 0x0D) || codepoint == 0x85) {
        return true;
    }
    const auto category = utf8proc_category(codepoint);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

std::string normalisedComposed(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    const auto length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // When utf8proc cannot map the text, such as on ill-formed UTF-8, the text is compared as it
    // stands.
    if (length < 0) {
        return std::string(text);
    }
    // The buffer utf8proc_map allocates is released with std::free once the string is copied from
    // it.
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
    return {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)};
}

} // namespace

std::string trimWhitespaceAndLineBreaks(std::string_view text) {
    const auto* data = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    // `begin` stays -1 until a code point is kept, so an empty or all-trimmable text gives an
    // empty string.
    utf8proc_ssize_t begin = -1;
    utf8proc_ssize_t end = 0;
    for (utf8proc_ssize_t at = 0; at < size;) {
        utf8proc_int32_t codepoint = 0;
        utf8proc_ssize_t length = utf8proc_iterate(data + at, size - at, &codepoint);
        // An ill-formed byte counts as U+FFFD one byte long, which is not trimmable, so it is kept
        // and the scan always moves on.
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
    if (begin < 0) {
        return {};
    }
    return std::string(
        text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

bool canonicallyEqual(std::string_view left, std::string_view right) {
    // Equal bytes skip both normalisations.
    return left == right || normalisedComposed(left) == normalisedComposed(right);
}
