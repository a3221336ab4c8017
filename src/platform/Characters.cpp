#include "platform/Characters.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// Whether every byte is ASCII. Checks eight bytes at a time.
bool isAscii(std::string_view text) {
    constexpr std::uint64_t highBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    std::uint64_t any = 0;
    for (; at + 4 * sizeof any <= text.size(); at += 4 * sizeof any) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + at, sizeof words);
        any |= words[0] | words[1] | words[2] | words[3];
        if ((any & highBits) != 0) {
            return false;
        }
    }
    for (; at < text.size(); ++at) {
        any |= static_cast<unsigned char>(text[at]);
    }
    return (any & highBits) == 0;
}

// Calls `visit` with one character; a visitor that returns false ends the walk.
template <typename Visit> bool visitAndGoOn(Visit& visit, std::string_view character) {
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
        utf8proc_ssize_t length = utf8proc_iterate(data + at, size - at, &codepoint);
        if (length <= 0) {
            codepoint = 0xFFFD;
            length = 1;
        }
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
    if (at > start) {
        visit(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    }
}

// An ASCII text has a character per byte, less one for each carriage return with its line feed.
std::size_t countAsciiCharacters(std::string_view text) {
    // Carriage returns are rare in most output: find each one rather than look at every byte.
    std::size_t pairs = 0;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while (at < end) {
        const auto* found = static_cast<const char*>(std::memchr(at, '\r', end - at));
        if (found == nullptr) {
            break;
        }
        pairs += static_cast<std::size_t>(found + 1 < end && found[1] == '\n');
        at = found + 1;
    }
    return text.size() - pairs;
}

} // namespace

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

std::size_t offsetAfterCharacters(std::string_view text, std::size_t count) {
    // Usually the first `count` bytes and the one after them are ASCII without a carriage
    // return: then a character ends right after them.
    const std::size_t end = std::min(count, text.size());
    const std::string_view prefix = text.substr(0, end + 1);
    if (isAscii(prefix) && std::memchr(prefix.data(), '\r', prefix.size()) == nullptr) {
        return end;
    }
    std::size_t offset = 0;
    std::size_t left = count;
    walkCharacters(text, [&](std::string_view character) {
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
        if (found) {
            return;
        }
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
