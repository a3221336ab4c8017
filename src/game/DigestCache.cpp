/*
 * Keeps a small file that maps a file's identity (device, inode, size, modification and change
 * times) to a 64-character lowercase hex digest, so that an unchanged file's digest can be found
 * again. The text is a header line, then one line per entry with six fields separated by single
 * spaces. Parsing is all or nothing: one malformed line, or a missing final line feed, gives an
 * empty cache. keepDigest reads the file, puts the new entry first and writes the whole text
 * atomically; cachedDigest reads it and returns the digest whose full identity matches.
 */
#include "game/DigestCache.h"

#include "platform/Files.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t digestLength = 64;

// Only lowercase hex passes, so an uppercase digit rejects the line and with it the whole file.
bool isDigest(std::string_view text) {
    return text.size() == digestLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The fields of `line` between single spaces, empty ones included.
std::vector<std::string_view> fieldsOf(std::string_view line) {
    // Every single space splits, so "a b" gives ["a","b"] and "a  b" gives ["a","","b"]. A doubled
    // space therefore makes seven fields, and the line is refused.
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = line.find(' ');
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(end + 1);
    }
}

// Plain decimal digits, after a minus sign for a value that may be negative.
template <typename Number> bool readNumber(std::string_view field, Number& value) {
    const char* end = field.data() + field.size();
    // An empty field, an out-of-range value or any trailing character, as in "12x", fails, because
    // stop must reach the end. A minus sign parses only into a signed type.
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc{} && stop == end;
}

std::optional<CachedDigest> entryFromLine(std::string_view line) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != 6 || !isDigest(fields[0])) {
        return std::nullopt;
    }
    CachedDigest entry{.digest = std::string(fields[0]), .identity = {}};
    FileIdentity& identity = entry.identity;
    const bool read =
        readNumber(fields[1], identity.device) && readNumber(fields[2], identity.inode) &&
        readNumber(fields[3], identity.size) && readNumber(fields[4], identity.modifiedNs) &&
        readNumber(fields[5], identity.changedNs);
    // A negative size is refused although its type allows one; the times may be negative.
    if (!read || identity.size < 0) {
        return std::nullopt;
    }
    return entry;
}

} // namespace

std::vector<CachedDigest> digestCacheFromText(std::string_view text) {
    std::vector<CachedDigest> entries;
    // The header must be followed by a line feed and the text must end with one, so a cut-off last
    // line rejects the file.
    if (!text.starts_with(digestCacheHeader) || text.size() == digestCacheHeader.size() ||
        text[digestCacheHeader.size()] != '\n' || !text.ends_with('\n')) {
        return {};
    }
    // A file that holds only the header and its line feed gives zero entries.
    text.remove_prefix(digestCacheHeader.size() + 1);
    while (!text.empty()) {
        // The text ends with '\n', so a line feed is always found here and end is never npos.
        const std::size_t end = text.find('\n');
        auto entry = entryFromLine(text.substr(0, end));
        if (!entry) {
            // One bad line discards every entry, not just that one.
            return {};
        }
        entries.push_back(std::move(*entry));
        text.remove_prefix(end + 1);
    }
    return entries;
}

std::string digestCacheText(const std::vector<CachedDigest>& entries) {
    std::string text(digestCacheHeader);
    text += '\n';
    for (const auto& entry : entries) {
        const FileIdentity& identity = entry.identity;
        text += entry.digest + ' ' + std::to_string(identity.device) + ' ' +
                std::to_string(identity.inode) + ' ' + std::to_string(identity.size) + ' ' +
                std::to_string(identity.modifiedNs) + ' ' + std::to_string(identity.changedNs) +
                '\n';
    }
    return text;
}

std::vector<CachedDigest> withNewestEntry(std::vector<CachedDigest> entries, CachedDigest entry) {
    // Matching only device and inode means a file changed in place replaces its old entry rather
    // than adding a second one.
    std::erase_if(entries, [&](const CachedDigest& older) {
        return older.identity.device == entry.identity.device &&
               older.identity.inode == entry.identity.inode;
    });
    entries.insert(entries.begin(), std::move(entry));
    // Newest entries come first, so trimming drops the oldest.
    if (entries.size() > digestCacheCapacity) {
        entries.resize(digestCacheCapacity);
    }
    return entries;
}

std::optional<std::string> cachedDigest(const std::string& cachePath,
                                        const FileIdentity& identity) {
    const std::optional<std::string> text = readTextFileBytes(cachePath);
    if (!text) {
        return std::nullopt;
    }
    for (auto& entry : digestCacheFromText(*text)) {
        // The whole identity must match, so a changed size or time never returns an old digest.
        if (entry.identity == identity) {
            return std::move(entry.digest);
        }
    }
    return std::nullopt;
}

std::optional<Failure> keepDigest(const std::string& cachePath, CachedDigest entry) {
    // A missing or unreadable file starts from an empty list. The result of the atomic write is
    // returned as the failure, if any.
    const std::optional<std::string> text = readTextFileBytes(cachePath);
    auto entries =
        withNewestEntry(digestCacheFromText(text.value_or(std::string{})), std::move(entry));
    return writeFileAtomically(cachePath, digestCacheText(entries));
}
