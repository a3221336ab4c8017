/*
 * Tests the build stamp, a version and a game digest joined by one space, both as text and as a
 * file. Parsing splits at the last space, so a version may hold spaces or be empty, while a digest
 * holding a tab or a trailing line feed makes the whole text read as nothing. Stamps compare equal
 * when their versions differ only in Unicode normal form.
 */
#include "pipeline/BuildStamp.h"

#include "Sandbox.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const std::string digest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

} // namespace

TEST(BuildStampText, ReadsBackWhatItWritesAndNothingElse) {
    for (const BuildStamp& stamp : {BuildStamp{"1.0.0", digest}, BuildStamp{"1.0 beta 2", digest},
                                    BuildStamp{"caf\xC3\xA9", "abc"}}) {
        EXPECT_EQ(buildStampText(stamp), stamp.version + " " + stamp.gameDigest);
        EXPECT_EQ(buildStampFromText(buildStampText(stamp)), stamp) << stamp.version;
    }
    const struct {
        const char* name;
        std::string text;
        std::optional<BuildStamp> stamp;
    } cases[] = {
        {"a version with spaces", "1.0 beta " + digest, BuildStamp{"1.0 beta", digest}},
        {"an empty version", " " + digest, BuildStamp{"", digest}},
        {"empty", "", std::nullopt},
        {"no space", digest, std::nullopt},
        {"no digest", "1.0.0 ", std::nullopt},
        {"a line feed after", "1.0.0 " + digest + "\n", std::nullopt},
        {"a tab in the digest", "1.0.0 abc\tdef", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buildStampFromText(c.text), c.stamp) << c.name;
    }
}

TEST(BuildStampText, VersionsInAnotherNormalFormNameTheSameBuild) {
    // Equal despite different bytes: versions are compared by normal form, while the digest and a
    // differing version number still tell builds apart.
    EXPECT_EQ((BuildStamp{"caf\xC3\xA9", digest}), (BuildStamp{"cafe\xCC\x81", digest}));
    EXPECT_NE((BuildStamp{"1.0.0", digest}), (BuildStamp{"1.0.1", digest}));
    EXPECT_NE((BuildStamp{"1.0.0", digest}), (BuildStamp{"1.0.0", std::string(64, 'a')}));
}

TEST(BuildStampFile, WritesAndReadsTheStamp) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/build.stamp";
    // readBuildStamp gives nullopt both for a missing file and for content that is not UTF-8.
    // writeBuildStamp returns nullopt on success and a failure when the folder does not exist.
    EXPECT_EQ(readBuildStamp(path), std::nullopt) << "no file";
    ASSERT_EQ(writeBuildStamp(path, {"1.0.0", digest}), std::nullopt);
    EXPECT_EQ(readFile(path), "1.0.0 " + digest);
    EXPECT_EQ(readBuildStamp(path), (BuildStamp{"1.0.0", digest}));
    writeFile(path, "\xFF " + digest);
    EXPECT_EQ(readBuildStamp(path), std::nullopt) << "not UTF-8";
    EXPECT_NE(writeBuildStamp(folder.path() + "/missing/build.stamp", {"1.0.0", digest}),
              std::nullopt);
}
