// The digest cache file as anything may have left it: whatever its bytes, the entries read from it
// are written back as a text that reads as the same entries, and a new entry joins them within
// the cache's capacity.

#include "game/DigestCache.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<CachedDigest> entries = digestCacheFromText(text);
    if (!entries.empty() && !text.starts_with(digestCacheHeader)) {
        std::abort();
    }
    if (digestCacheFromText(digestCacheText(entries)) != entries) {
        std::abort();
    }
    const CachedDigest added{.digest = std::string(64, 'f'), .identity = {.device = 1, .inode = 2}};
    const std::vector<CachedDigest> joined = withNewestEntry(entries, added);
    if (joined.size() > digestCacheCapacity || joined.front() != added) {
        std::abort();
    }
    return 0;
}
