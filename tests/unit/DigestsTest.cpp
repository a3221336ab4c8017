/*
 * Checks how the expected digest is taken from a checksum text and how a file's SHA-256 digest and
 * identity are computed. expectedDigestFromText keeps the first word split only at spaces, after
 * skipping leading spaces. sha256OfFile is held to known answers and to the system's sha256sum
 * across several read blocks. It must give no digest and no error for a path that is not a regular
 * file, and an error reason for a failed read. It gives an identity for a settled file but none
 * for one written just now or modified in the future.
 */
#include "game/Digests.h"

#include "HoldsInChild.h"
#include "Sandbox.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

TEST(ExpectedDigest, IsTheFirstSpaceSeparatedWordUntrimmed) {
    const std::string digest(64, 'a');
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {digest + "  TarnveilRemastered\n", digest},
        {digest, digest},
        {digest + "\n", digest + "\n"},
        {"   " + digest + " x", digest},
        {digest + "\tname", digest + "\tname"},
        {"", ""},
        {"    ", ""},
        {"\r\n", "\r\n"},
        {digest + " \xCC\x81" + "x y", digest + " \xCC\x81" + "x"},
    };
    // Only a space splits: a tab or a line feed right after the digest stays in the word, so the
    // tab case returns its whole text and an all-space text returns nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(expectedDigestFromText(c.text), c.expected) << c.text;
    }
}

class Sha256OfFile : public testing::Test {
  protected:
    std::string write(const std::string& content) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is hashed; trunc lets each case overwrite the last at the same path.
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
        return path_;
    }
    void TearDown() override { std::filesystem::remove(path_); }
    std::string path_ =
        (std::filesystem::temp_directory_path() / ("sha-" + std::to_string(::getpid()))).string();
};

TEST_F(Sha256OfFile, GivesKnownAnswers) {
    const struct {
        std::string content;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Exactly one 4 MiB block of 'a': the loop ends on the empty read after it.
        {std::string(4 * 1024 * 1024, 'a'),
         "299285fc41a44cdb038b9fdaf494c76ca9d0c866672b2b266c1a0c17dda60a05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sha256OfFile(write(c.content)).digest, c.digest) << c.content.size() << " bytes";
    }
}

TEST_F(Sha256OfFile, SpansSeveralBlocksLikeOneStream) {
    // 9 MiB and 7 bytes is two full 4 MiB blocks and a short tail; the i >> 13 term changes every
    // 8 KiB, so the blocks do not repeat one another.
    std::string content(9 * 1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] = static_cast<char>(i * 31 + (i >> 13));
    }
    const std::string digest = sha256OfFile(write(content)).digest;
    EXPECT_EQ(digest.size(), 64u);
    // sha256sum prints the 64 hex digits first, so only the first 64 bytes of its output are
    // compared.
    std::FILE* pipe = ::popen(("sha256sum '" + path_ + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[65] = {};
    ASSERT_EQ(std::fread(line, 1, 64, pipe), 64u);
    ::pclose(pipe);
    EXPECT_EQ(digest, std::string(line, 64));
}

TEST_F(Sha256OfFile, GivesTheIdentityOnlyOfAFileThatHadSettledBeforeTheHashing) {
    write("content");
    EXPECT_EQ(sha256OfFile(path_).identity, std::nullopt) << "written just now";
    waitUntilSettled(path_);
    const FileDigest settled = sha256OfFile(path_);
    EXPECT_EQ(settled.digest, "ed7002b439e9ac845f22357d822bac1444730fbdb6016d3ec9432297b9ec9f73");
    EXPECT_EQ(settled.identity, fileIdentityAt(path_));
    // UTIME_OMIT keeps the access time; only the modification time moves an hour ahead.
    const timespec later[2] = {{0, UTIME_OMIT}, {.tv_sec = ::time(nullptr) + 3600, .tv_nsec = 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), later, 0), 0);
    EXPECT_EQ(sha256OfFile(path_).identity, std::nullopt) << "modified in the future";
}

TEST(Sha256OfFileErrors, OnlyARegularFileIsHashed) {
    TemporaryFolder folder;
    const std::string fifo = folder.path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zeros = folder.path("zeros");
    std::filesystem::create_symlink("/dev/zero", zeros);
    // A missing path, a folder, a fifo and a link to a device are all refused without a read
    // error, unlike the failed read below.
    for (const std::string& path : {std::string("/nonexistent/file"), folder.path(), fifo, zeros}) {
        EXPECT_TRUE(holdsInChild([&] {
            const FileDigest result = sha256OfFile(path);
            return result.digest.empty() && !result.readError && !result.identity;
        })) << path;
    }
}

TEST(Sha256OfFileErrors, AReadErrorIsNoDigestButItsReason) {
    // A regular file whose first read fails, as a failing disk's would.
    const std::string memory = "/proc/self/mem";
    const FileDigest result = sha256OfFile(memory);
    EXPECT_EQ(result.digest, "");
    EXPECT_EQ(result.readError, Failure{systemError(EIO, memory)});
}
