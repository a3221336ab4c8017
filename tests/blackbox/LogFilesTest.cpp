/*
 * Checks that the launcher writes its build and game logs only as new regular files at their
 * paths. Whatever already stands there (a link to a file, a dangling link or a FIFO) must not be
 * written through. A game still holding an older log open must not be able to write into the new
 * one. occupy places the obstacle, and contentOrNone snapshots what it points to before and after
 * the run.
 */
#include "BuiltGame.h"
#include "Sandbox.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What may stand where a log is to be written, each of which must be left as it is.
enum class InPlace { linkToFile, linkToMissing, fifo };

// Puts `kind` at `log`; returns the path of what it points to (empty for a FIFO).
std::string occupy(const std::string& log, InPlace kind, const std::string& scratch) {
    // The log folder may not exist yet in a fresh sandbox, so it is made before the obstacle is
    // placed in it.
    makeFolders(fs::path(log).parent_path());
    switch (kind) {
    case InPlace::linkToFile:
        writeFile(scratch + "/target", "the user's file");
        fs::create_symlink(scratch + "/target", log);
        return scratch + "/target";
    case InPlace::linkToMissing:
        // A dangling link: following it would create the target file, which must stay absent.
        fs::create_symlink(scratch + "/created through a link", log);
        return scratch + "/created through a link";
    case InPlace::fifo:
        // EXPECT rather than ASSERT, since gtest's ASSERT only works in functions returning void.
        EXPECT_EQ(::mkfifo(log.c_str(), 0600), 0);
        return {};
    }
    return {};
}

// A file's content, or "(none)" where nothing is.
std::string contentOrNone(const std::string& path) {
    return fileExists(path) ? readFile(path) : "(none)";
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link to a regular file fails here. Only a real file at the
    // path passes.
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

TEST(LogFiles, EachLogIsANewFileNeverWrittenThroughWhatStandsInItsPlace) {
    for (const InPlace kind : {InPlace::linkToFile, InPlace::linkToMissing, InPlace::fifo}) {
        // The enumerator's number tags each failure: 0 for a link to a file, 1 for a dangling
        // link, 2 for a FIFO.
        const auto what = static_cast<int>(kind);
        {
            Sandbox sandbox;
            sandbox.installDemoGame(sandbox.steamFolder());
            sandbox.useBuildScript(std::string("echo built\n") + makesTheGame);
            const std::string log = sandbox.logDir() + "/build.log";
            const std::string target = occupy(log, kind, sandbox.root());
            const std::string before = contentOrNone(target);

            const auto run = sandbox.run({"--build"});
            EXPECT_TRUE(run.output.ends_with("build: built\n")) << what << run.output;
            EXPECT_TRUE(isRegularFile(log)) << what;
            EXPECT_EQ(readFile(log), "built\n") << what;
            EXPECT_EQ(contentOrNone(target), before) << what;
        }
        {
            BuiltSandbox built("echo played\n");
            const std::string target = occupy(built.gameLog(), kind, built.sandbox.root());
            const std::string before = contentOrNone(target);

            const auto run = built.sandbox.run({"--play"});
            EXPECT_EQ(run.output, built.gameLine() + built.playingLine()) << what;
            EXPECT_TRUE(isRegularFile(built.gameLog())) << what;
            EXPECT_EQ(readFile(built.gameLog()), "played\n") << what;
            EXPECT_EQ(contentOrNone(target), before) << what;
        }
    }
}

TEST(LogFiles, AGameLeftRunningKeepsItsOwnLog) {
    BuiltSandbox built("echo new game\n");
    // An earlier game that still runs, holding the old log open where it has written so far.
    writeFile(built.gameLog(), "");
    // Opened without O_TRUNC or O_APPEND, so after the write below this descriptor's offset sits
    // at 4096.
    const int earlier = ::open(built.gameLog().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(earlier, 0);
    const std::string written(4096, 'o');
    ASSERT_EQ(::write(earlier, written.data(), written.size()), 4096);

    EXPECT_EQ(built.sandbox.run({"--play"}).status, 0);
    // This write lands at offset 4096 of whatever file the descriptor refers to. The log reads
    // just "new game" only if the file now at the path is a different one.
    ASSERT_EQ(::write(earlier, "late\n", 5), 5);
    ::close(earlier);
    EXPECT_EQ(readFile(built.gameLog()), "new game\n");
}
