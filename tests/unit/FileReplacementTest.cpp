/*
 * Tests FileReplacement, whose prepare returns either a FileReplacement holding new content for a
 * path or a Failure, and whose commit puts that content in place. A prepared replacement dropped
 * without commit leaves the old file and no other file, while a committed one sets the content and
 * the given mode. Run as an unprivileged user, a folder without write permission makes prepare
 * fail with EACCES for the file's path, leaving the file as it was.
 */
#include "Sandbox.h"
#include "TemporaryFolder.h"
#include "Unprivileged.h"

#include "platform/FileReplacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <variant>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sorted, as directory_iterator gives its entries in no set order.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileReplacement, ReplacesAFileOnlyWhenCommittedAndLeavesNothingBehindWhenDropped) {
    TemporaryFolder folder;
    const std::string kept = folder.path("kept");
    const std::string replaced = folder.path("replaced");
    writeFile(kept, "kept as it was");
    writeFile(replaced, "before");
    {
        auto dropped = FileReplacement::prepare(kept, "never written", 0644);
        auto committed = FileReplacement::prepare(replaced, "after", 0600);
        ASSERT_TRUE(std::holds_alternative<FileReplacement>(dropped));
        ASSERT_TRUE(std::holds_alternative<FileReplacement>(committed));
        EXPECT_EQ(readFile(replaced), "before") << "made ready, not yet replaced";
        EXPECT_EQ(std::get<FileReplacement>(committed).commit(), std::nullopt);
    }
    EXPECT_EQ(readFile(kept), "kept as it was");
    EXPECT_EQ(readFile(replaced), "after");
    EXPECT_EQ(fs::status(replaced).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Only the two original names remain, so neither the dropped nor the committed replacement
    // left a file behind in the folder.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"kept", "replaced"}));
}

TEST(FileReplacement, AFolderThatMayNotBeWrittenStopsItBeforeTheFileChanges) {
    TemporaryFolder folder;
    const std::string file = folder.path("locked/file");
    writeFile(file, "before");
    asUnprivilegedUser({folder.path()}, [&] {
        ASSERT_EQ(::chmod(folder.path("locked").c_str(), 0555), 0);
        auto prepared = FileReplacement::prepare(file, "after", 0644);
        ASSERT_TRUE(std::holds_alternative<Failure>(prepared));
        EXPECT_EQ(std::get<Failure>(prepared).message, systemError(EACCES, file));
        EXPECT_EQ(readFile(file), "before");
        ASSERT_EQ(::chmod(folder.path("locked").c_str(), 0755), 0);
    });
}
