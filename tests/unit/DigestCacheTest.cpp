/*
 * Tests the digest cache, a text file with a header line and then one line per file. Each line
 * holds a 64-character lowercase hex digest and the file's identity: device, inode, size, and
 * modification and change times in nanoseconds. digestCacheText and digestCacheFromText convert
 * between entries and that text. withNewestEntry keeps the list newest first and bounded by
 * digestCacheCapacity, while cachedDigest and keepDigest look up and store entries in a file. The
 * last test covers settledBefore, which compares a file's times with a moment by way of
 * fileTimeBlur.
 */
#include "game/DigestCache.h"
#include "game/Digests.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"

#include "Sandbox.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <limits>

namespace {

const std::string digestA(64, 'a');
const std::string digestB = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// Times are fixed, so entries differ only in digest, device, inode and size.
CachedDigest entry(const std::string& digest, std::uint64_t device, std::uint64_t inode,
                   std::int64_t size = 10) {
    return CachedDigest{.digest = digest,
                        .identity = {.device = device,
                                     .inode = inode,
                                     .size = size,
                                     .modifiedNs = 1'700'000'000'123'456'789,
                                     .changedNs = 1'700'000'001'000'000'000}};
}

std::string header() {
    return std::string(digestCacheHeader) + "\n";
}

} // namespace

TEST(DigestCacheText, ReadsBackWhatItWrites) {
    // Covers the fields' extremes: the largest device and size, inode 0, and a negative
    // modification time.
    const CachedDigest extremes{.digest = digestB,
                                .identity = {.device = std::numeric_limits<std::uint64_t>::max(),
                                             .inode = 0,
                                             .size = std::numeric_limits<std::int64_t>::max(),
                                             .modifiedNs = -1'500'000'000,
                                             .changedNs = 0}};
    const std::vector<std::vector<CachedDigest>> cases = {
        {},
        {entry(digestA, 2049, 131)},
        {extremes, entry(digestA, 1, 2), entry(digestA, 1, 3)},
    };
    for (const auto& entries : cases) {
        const std::string text = digestCacheText(entries);
        EXPECT_EQ(digestCacheFromText(text), entries) << text;
    }
    // The five fields follow the digest in this order, separated by single spaces, and every line,
    // the last included, ends with LF.
    EXPECT_EQ(digestCacheText({entry(digestA, 2049, 131)}),
              header() + digestA + " 2049 131 10 1700000000123456789 1700000001000000000\n");
}

TEST(DigestCacheText, ATextThatDoesNotReadWhollyHoldsNoEntry) {
    const std::string good = digestA + " 1 2 3 4 5\n";
    const char* const malformedLines[] = {
        "",
        "\n",
        "aaaa 1 2 3 4 5",
        " 1 2 3 4 5",
        "1 2 3 4 5",
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA 1 2 3 4 5",
        "gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg 1 2 3 4 5",
    };
    for (const char* line : malformedLines) {
        // A single bad line empties the whole result, even after a good one: the digest has to be
        // exactly 64 lowercase hex characters at the start of the line.
        EXPECT_TRUE(digestCacheFromText(header() + good + line + "\n").empty()) << line;
    }
    // There must be exactly five plain decimal numbers with single spaces between them: no sign on
    // device, inode or size, no '+', fraction, hex or CR. Device must fit in 64 unsigned bits and
    // size in a signed 64-bit value; these overflow tests use one past each maximum.
    const std::string malformedFields[] = {
        "1 2 3 4",
        "1 2 3 4 5 6",
        "1 2 3 4  5",
        "1 2 3 4 5 ",
        " 1 2 3 4 5",
        "-1 2 3 4 5",
        "1 -2 3 4 5",
        "1 2 -3 4 5",
        "+1 2 3 4 5",
        "1 2 3 4.0 5",
        "1 2 3 4 0x5",
        "1 2 3 4 5\r",
        "18446744073709551616 2 3 4 5",
        "1 2 9223372036854775808 4 5",
    };
    for (const auto& fields : malformedFields) {
        EXPECT_TRUE(digestCacheFromText(header() + digestA + " " + fields + "\n").empty())
            << fields;
    }
    const std::string malformedTexts[] = {
        "",
        std::string(digestCacheHeader),
        "TarnveilRecomp digest cache 2\n" + good,
        " " + header() + good,
        header() + good.substr(0, good.size() - 1),
        std::string(digestCacheHeader) + "\r\n" + good,
        good,
    };
    // The header has to be exactly the first line, with no other text, leading space or CR, and
    // the last line must end with LF.
    for (const auto& text : malformedTexts) {
        EXPECT_TRUE(digestCacheFromText(text).empty()) << text;
    }
    // Times before 1970 are times all the same.
    EXPECT_EQ(digestCacheFromText(header() + digestA + " 1 2 3 -4 -5\n").size(), 1u);
}

TEST(DigestCacheEntries, TheNewestComesFirstAndReplacesTheSameFilesOlderEntry) {
    std::vector<CachedDigest> entries;
    entries = withNewestEntry(entries, entry(digestA, 1, 10));
    entries = withNewestEntry(entries, entry(digestA, 1, 11));
    entries = withNewestEntry(entries, entry(digestA, 2, 10));
    // Each new entry goes to the front, and entries for other files keep their order behind it.
    EXPECT_EQ(entries,
              (std::vector{entry(digestA, 2, 10), entry(digestA, 1, 11), entry(digestA, 1, 10)}));
    // The same device and inode is the same file, whatever its size and times now.
    entries = withNewestEntry(entries, entry(digestB, 1, 11, 99));
    // The replaced entry leaves its old place, and the new one takes the front.
    EXPECT_EQ(entries, (std::vector{entry(digestB, 1, 11, 99), entry(digestA, 2, 10),
                                    entry(digestA, 1, 10)}));
    // Adding digestCacheCapacity new files pushes every earlier entry out of the back, leaving the
    // newest inode first and inode 100 last.
    for (std::uint64_t inode = 100; inode < 100 + digestCacheCapacity; ++inode) {
        entries = withNewestEntry(entries, entry(digestA, 3, inode));
    }
    ASSERT_EQ(entries.size(), digestCacheCapacity);
    EXPECT_EQ(entries.front(), entry(digestA, 3, 100 + digestCacheCapacity - 1));
    EXPECT_EQ(entries.back(), entry(digestA, 3, 100));
}

TEST(DigestCacheFile, FindsOnlyAnEntryOfExactlyTheIdentityAsked) {
    TemporaryFolder folder;
    const std::string cache = folder.path("digest-cache");
    const CachedDigest kept = entry(digestA, 5, 6);
    // keepDigest returns nullopt on success, and keeping a second entry for another inode does not
    // hide the first.
    EXPECT_EQ(cachedDigest(cache, kept.identity), std::nullopt) << "no file";
    ASSERT_EQ(keepDigest(cache, kept), std::nullopt);
    ASSERT_EQ(keepDigest(cache, entry(digestB, 5, 7)), std::nullopt);
    EXPECT_EQ(cachedDigest(cache, kept.identity), digestA);
    // Changes one identity field at a time; any difference, even one nanosecond in a time, misses
    // the cache.
    const auto differing = [&](auto change) {
        FileIdentity identity = kept.identity;
        change(identity);
        return cachedDigest(cache, identity);
    };
    EXPECT_EQ(differing([](FileIdentity& i) { ++i.device; }), std::nullopt);
    EXPECT_EQ(differing([](FileIdentity& i) { i.inode = 8; }), std::nullopt);
    EXPECT_EQ(differing([](FileIdentity& i) { ++i.size; }), std::nullopt);
    EXPECT_EQ(differing([](FileIdentity& i) { ++i.modifiedNs; }), std::nullopt);
    EXPECT_EQ(differing([](FileIdentity& i) { ++i.changedNs; }), std::nullopt);
}

TEST(DigestCacheFile, AnUnreadableCacheIsReplacedByTheNewEntryAlone) {
    TemporaryFolder folder;
    const std::string cache = folder.path("digest-cache");
    // The file holds one good line and one broken line, and since any bad line empties the parse,
    // even the good entry is not found.
    std::ofstream(cache) << header() << digestA << " 1 2 3 4 5\nbroken\n";
    const FileIdentity listed{.device = 1, .inode = 2, .size = 3, .modifiedNs = 4, .changedNs = 5};
    EXPECT_EQ(cachedDigest(cache, listed), std::nullopt);
    // Storing into an unreadable cache starts a fresh list with only the new entry.
    ASSERT_EQ(keepDigest(cache, entry(digestB, 7, 8)), std::nullopt);
    EXPECT_EQ(digestCacheFromText(readTextFileBytes(cache).value_or("")),
              std::vector{entry(digestB, 7, 8)});
}

TEST(DigestCacheFile, AWriteThatFailsSaysWhy) {
    TemporaryFolder folder;
    const std::string cache = folder.path("missing/digest-cache");
    // With the folder missing, the write fails with ENOENT and names the cache path.
    EXPECT_EQ(keepDigest(cache, entry(digestA, 5, 6)), Failure{systemError(ENOENT, cache)});
}

TEST(FileIdentity, ASettledFileWasLastChangedBeforeTheMomentByMoreThanFileTimesBlur) {
    constexpr std::int64_t second = 1'000'000'000;
    // fileTimeBlur counts seconds, so it is converted here to nanoseconds to match FileIdentity's
    // times.
    const std::int64_t blur = std::int64_t{fileTimeBlur.count()} * second;
    const std::int64_t moment = 1'700'000'000 * second;
    const struct {
        std::int64_t modified;
        std::int64_t changed;
        bool settled;
    } cases[] = {
        {moment - blur - 1, moment - blur - 1, true},
        {moment - 100 * second, moment - 50 * second, true},
        {moment - blur, moment - blur - 1, false},
        {moment - blur - 1, moment - blur, false},
        {moment - 100 * second, moment, false},
        {moment + 3600 * second, moment - 100 * second, false},
        {-5 * second, -5 * second, true},
    };
    // Both the modification and the change time must lie strictly more than the blur before the
    // moment. Exactly blur before is not settled, a time after the moment never is, and times
    // before 1970 still qualify.
    for (const auto& c : cases) {
        const FileIdentity identity{.modifiedNs = c.modified, .changedNs = c.changed};
        EXPECT_EQ(settledBefore(identity, moment), c.settled) << c.modified << " " << c.changed;
    }
}
