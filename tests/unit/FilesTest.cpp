#include "Sandbox.h"
#include "TemporaryFolder.h"

#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs `check` in a child process limited to 10 seconds and 256 MiB more address space, so that
// a read that blocks or never ends fails the test instead of hanging it or exhausting the machine.
bool holdsInChild(const std::function<bool()>& check) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) {
                pages = 0;
            }
            std::fclose(statm);
        }
        const rlim_t limit = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (256u << 20);
        const rlimit memory{limit, limit};
        ::setrlimit(RLIMIT_AS, &memory);
        ::alarm(10);
        try {
            ::_exit(check() ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

class ReadUtf8File : public testing::Test {
  protected:
    TemporaryFolder temporary_;
    const std::string& folder_ = temporary_.path();
};

TEST_F(ReadUtf8File, ReadsRegularFilesWholeAndNothingElse) {
    const std::string text = folder_ + "/text";
    writeFile(text, std::string("caf\xC3\xA9\r\n\0end", 10));
    EXPECT_EQ(readUtf8File(text), std::string("caf\xC3\xA9\r\n\0end", 10));
    const std::string link = folder_ + "/link";
    fs::create_symlink(text, link);
    EXPECT_EQ(readUtf8File(link), std::string("caf\xC3\xA9\r\n\0end", 10));
    writeFile(folder_ + "/empty", "");
    EXPECT_EQ(readUtf8File(folder_ + "/empty"), "");

    writeFile(folder_ + "/latin1", "caf\xE9");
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
