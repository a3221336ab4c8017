/*
 * Tests readUtf8File and programOnSearchPath. readUtf8File gives a regular file's bytes whole,
 * following links. It gives nothing for text that is not UTF-8, a missing path, a folder, a fifo,
 * a device or a file over 16 MiB. programOnSearchPath looks through a colon-separated list of
 * folders for an executable file of the given name, and an empty entry there means the current
 * folder.
 */
#include "HoldsInChild.h"
#include "Sandbox.h"
#include "TemporaryFolder.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class ReadUtf8File : public testing::Test {
  protected:
    TemporaryFolder temporary_;
    // Declared after temporary_, so it is bound only once the folder exists.
    const std::string& folder_ = temporary_.path();
};

TEST_F(ReadUtf8File, ReadsRegularFilesWholeAndNothingElse) {
    const std::string text = folder_ + "/text";
    // The length is given because of the embedded NUL; the NUL and the CR LF must come back
    // unchanged.
    writeFile(text, std::string("caf\xC3\xA9\r\n\0end", 10));
    EXPECT_EQ(readUtf8File(text), std::string("caf\xC3\xA9\r\n\0end", 10));
    const std::string link = folder_ + "/link";
    fs::create_symlink(text, link);
    EXPECT_EQ(readUtf8File(link), std::string("caf\xC3\xA9\r\n\0end", 10));
    writeFile(folder_ + "/empty", "");
    EXPECT_EQ(readUtf8File(folder_ + "/empty"), "");

    writeFile(folder_ + "/latin1", "caf\xE9");
    // A single byte that is not valid UTF-8 makes the whole read give nothing.
    EXPECT_EQ(readUtf8File(folder_ + "/latin1"), std::nullopt);
    EXPECT_EQ(readUtf8File(folder_ + "/missing"), std::nullopt);
    EXPECT_EQ(readUtf8File(folder_), std::nullopt);
}

TEST_F(ReadUtf8File, AFifoOrADeviceIsNotAFileToRead) {
    const std::string fifo = folder_ + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zeros = folder_ + "/zeros";
    fs::create_symlink("/dev/zero", zeros);
    for (const std::string& path : {fifo, zeros, std::string("/dev/null")}) {
        EXPECT_TRUE(holdsInChild([&] { return !readUtf8File(path).has_value(); })) << path;
    }
}

TEST_F(ReadUtf8File, AFileAboveSixteenMebibytesIsUnreadable) {
    const std::string path = folder_ + "/large";
    // Sparse files: the zeros read back are valid UTF-8, and the disk stays empty.
    for (const auto& [size, readable] :
         {std::pair{off_t{16} << 20, true}, std::pair{(off_t{16} << 20) + 1, false},
          std::pair{off_t{2} << 30, false}}) {
        writeFile(path, "");
        ASSERT_EQ(::truncate(path.c_str(), size), 0);
        EXPECT_TRUE(holdsInChild([&] { return readUtf8File(path).has_value() == readable; }))
            << size << " bytes";
    }
}

TEST(ProgramOnSearchPath, FindsAnExecutableFileInTheListedFolders) {
    TemporaryFolder folder;
    const auto make = [&](const std::string& relative, fs::perms permissions) {
        writeFile(folder.path(relative), "#!/bin/sh\n");
        fs::permissions(folder.path(relative), permissions);
    };
    make("tools/cc", fs::perms::owner_all);
    make("plain/cc", fs::perms::owner_read | fs::perms::owner_write);
    // A folder named cc does not count, though folders carry execute bits.
    fs::create_directories(folder.path("folder/cc"));
    fs::create_directory_symlink(folder.path("tools"), folder.path("linked"));
    const struct {
        std::string searchPath;
        bool found;
    } cases[] = {
        {folder.path("tools"), true},
        {folder.path("empty") + ":" + folder.path("tools"), true},
        {folder.path("tools") + ":" + folder.path("empty"), true},
        {folder.path("linked"), true},
        {folder.path("plain"), false}, // not executable
        {folder.path("folder"), false},
        {folder.path("empty"), false},
        {"", false}, // the current folder, which holds no cc
        {":" + folder.path("empty"), false},
        {folder.path("tools/"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(programOnSearchPath("cc", c.searchPath), c.found) << c.searchPath;
    }
    // An empty entry is the current folder.
    const fs::path before = fs::current_path();
    // Moving into tools lets an empty entry of the list find cc there; the working folder is put
    // back right after.
    fs::current_path(folder.path("tools"));
    EXPECT_TRUE(programOnSearchPath("cc", folder.path("empty") + "::"));
    fs::current_path(before);
}
