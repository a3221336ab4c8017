#pragma once

#include "platform/Failure.h"
#include "platform/FileIdentity.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Digests the launcher has computed, kept beside the settings so that a start need not read an
// unchanged game executable again. Each entry holds a digest with the identity its file had when
// it was hashed; it stands for a file of exactly that identity and nothing else.
//
// The file is text: a first line naming the format and its version, then one line per entry,
// newest first: the digest, the device, the inode, the size and the two times, separated by
// spaces, each line ending in a line feed. A text with any other first line, or with a line that
// does not read exactly so, holds no entry at all.
//
// Any thread may use the cache file; a write replaces it atomically, and two writes that overlap
// keep the entries of the later one.

struct CachedDigest {
    std::string digest; // 64 lowercase hexadecimal digits
    FileIdentity identity;
    bool operator==(const CachedDigest&) const = default;
};

inline constexpr std::string_view digestCacheHeader = "TarnveilRecomp digest cache 1";
// Enough for the few copies of the game one user keeps; older entries give way to newer ones.
inline constexpr std::size_t digestCacheCapacity = 8;

std::vector<CachedDigest> digestCacheFromText(std::string_view text);
std::string digestCacheText(const std::vector<CachedDigest>& entries);

// `entries` with `entry` put first: an older entry for the same file (device and inode) goes, and
// so do the oldest beyond `digestCacheCapacity`.
std::vector<CachedDigest> withNewestEntry(std::vector<CachedDigest> entries, CachedDigest entry);

// The digest the cache file at `cachePath` holds for a file of exactly `identity`; nothing when
// it holds none or cannot be read.
std::optional<std::string> cachedDigest(const std::string& cachePath, const FileIdentity& identity);

// Keeps `entry` in the cache file at `cachePath` (see `withNewestEntry`), starting afresh when
// the file holds nothing readable. A write that fails says why and leaves the file as it was.
[[nodiscard]] std::optional<Failure> keepDigest(const std::string& cachePath, CachedDigest entry);
