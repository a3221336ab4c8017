/*
 * Runs the launcher's `--play` on a demo game and checks the first line of its output, "game:
 * <Contents folder> (<state>)", while watching reads of the game's executable. This shows when the
 * "digest-cache" file beside the settings spares a start from hashing, and when every start must
 * read the file. InstalledGame puts the game in a sandbox's Steam folder. GameOnADrive puts it
 * behind a SlowMount that can show modification times as change times or fail every read. Each
 * test builds its fixtures first, waits until the executables settle, then changes the executable,
 * the cache or the drive and compares what the next starts print and read.
 */
#include "FileReads.h"
#include "Sandbox.h"
#include "SlowMount.h"
#include "platform/FileIdentity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The demo game in a sandbox's Steam folder, its executable settled so that a start may keep its
// digest.
struct InstalledGame {
    Sandbox sandbox;
    // Members are initialised in declaration order, so `sandbox` exists before this and the lines
    // below use it.
    std::string contents = sandbox.installDemoGame(sandbox.steamFolder());
    std::string executable = contents + "/MacOS/TarnveilRemastered";
    std::string cacheFile = fs::path(sandbox.settingsFile()).parent_path() / "digest-cache";

    // Keeps only the first line of the output; with no newline, `find` gives npos and `substr`
    // keeps the whole output.
    std::string gameLine() const {
        const std::string output = sandbox.run({"--play"}).output;
        return output.substr(0, output.find('\n'));
    }
    // For contents "/s/Game.app/Contents" and state "ok" this gives "game: /s/Game.app/Contents
    // (ok)".
    std::string expectedLine(const char* state) const {
        return "game: " + contents + " (" + state + ")";
    }
};

// Games whose executables have settled, waiting once for all of them.
std::vector<std::unique_ptr<InstalledGame>> settledGames(std::size_t count) {
    // Each fixture is held by pointer, so the vector's growth never moves a sandbox.
    std::vector<std::unique_ptr<InstalledGame>> games;
    for (std::size_t i = 0; i < count; ++i) {
        games.push_back(std::make_unique<InstalledGame>());
    }
    // All games are installed before the first wait, so the time one game needs to settle also
    // passes for the others.
    for (const auto& game : games) {
        waitUntilSettled(game->executable);
    }
    return games;
}

void setModificationTime(const std::string& path, timespec time) {
    // The first entry is the access time, which UTIME_OMIT leaves as it is; the second sets the
    // modification time. A failed ASSERT returns from this helper only, and the calling test goes
    // on.
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

timespec modificationTime(const std::string& path) {
    // Zero-initialised, so a failed `stat` yields a time of zero seconds and zero nanoseconds.
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mtim;
}

// The demo game on a drive the tests' file system (tests/slowfs) serves without delay, as the
// launcher's saved game: the game's files are in `source`, the launcher sees them in the mount.
struct GameOnADrive {
    // `changeTimeIsModificationTime`: the drive shows every file's modification time as its change
    // time, as sshfs does.
    explicit GameOnADrive(bool changeTimeIsModificationTime) {
        const std::string sourceContents = sandbox.installDemoGame(source);
        sourceExecutable = sourceContents + "/MacOS/TarnveilRemastered";
        // Swaps the source prefix for the mount point: source "/r/drive" and "/r/drive/x/Contents"
        // give "/r/mounted drive/x/Contents".
        contents = mountPoint + sourceContents.substr(source.size());
        executable = contents + "/MacOS/TarnveilRemastered";
        // Points the launcher's saved game at the mounted copy rather than at anything in the
        // Steam folder.
        writeFile(sandbox.settingsFile(), "[General]\ngamePath=" + contents + "\n");
        makeFolders(mountPoint);
        // The mount is made only after the game's files are in `source`.
        mount = std::make_unique<SlowMount>(
            source, mountPoint, std::chrono::milliseconds(0),
            SlowMount::Options{.changeTimeIsModificationTime = changeTimeIsModificationTime,
                               .failReadsWhile = failing});
    }

    std::string gameLine() const {
        const std::string output = sandbox.run({"--play"}).output;
        return output.substr(0, output.find('\n'));
    }
    std::string expectedLine(const std::string& state) const {
        return "game: " + contents + " (" + state + ")";
    }

    // Declared first, so the path members below can be built from its root.
    Sandbox sandbox;
    std::string source = sandbox.root() + "/drive";
    std::string mountPoint = sandbox.root() + "/mounted drive";
    // While a file is here, every read from the drive fails, as a failing disk's does.
    std::string failing = sandbox.root() + "/the drive fails";
    std::string cacheFile = fs::path(sandbox.settingsFile()).parent_path() / "digest-cache";
    std::string sourceExecutable; // the executable on the drive itself
    std::string contents;         // the game's Contents folder as the launcher sees it
    std::string executable;       // the executable as the launcher sees it
    // Declared last, so it is destroyed first and the drive is unmounted before the sandbox goes.
    std::unique_ptr<SlowMount> mount;
};

} // namespace

TEST(DigestCache, LaterStartsDoNotReadAnUnchangedExecutable) {
    const auto games = settledGames(1);
    const InstalledGame& game = *games.front();
    // Made before the first start, so that start's reads are the ones counted.
    FileReads reads(game.executable);
    EXPECT_EQ(game.gameLine(), game.expectedLine("ok"));
    EXPECT_TRUE(reads.seenSinceLastAsked()) << "the first start hashes the executable";
    EXPECT_TRUE(fileExists(game.cacheFile));
    // Starts 2 and 3 must find the digest kept by the first and leave the executable unread.
    for (int start = 2; start <= 3; ++start) {
        EXPECT_EQ(game.gameLine(), game.expectedLine("ok")) << "start " << start;
        EXPECT_FALSE(reads.seenSinceLastAsked()) << "start " << start;
    }
}

TEST(DigestCache, AnyChangeToTheExecutableMeansAFullHash) {
    const struct {
        const char* name;
        void (*change)(const std::string& executable);
        const char* state;
    } cases[] = {
        {"touched: new times, the same bytes",
         [](const std::string& executable) {
             // Sets both times to now and leaves the bytes as they are, so the hash still matches
             // and the state stays "ok".
             const timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
             ::utimensat(AT_FDCWD, executable.c_str(), now, 0);
         },
         "ok"},
        {"other bytes of the same size, the modification time put back",
         [](const std::string& executable) {
             const timespec kept = modificationTime(executable);
             std::string bytes = readFile(executable);
             // Flips the lowest bit of the last byte: the size stays the same and only hashing can
             // tell the bytes differ.
             bytes.back() = static_cast<char>(bytes.back() ^ 1);
             writeFile(executable, bytes);
             setModificationTime(executable, kept);
         },
         "unsupported"},
        {"a byte more, the modification time put back",
         [](const std::string& executable) {
             const timespec kept = modificationTime(executable);
             writeFile(executable, readFile(executable) + "x");
             setModificationTime(executable, kept);
         },
         "unsupported"},
        {"replaced by a copy with the same bytes and times",
         [](const std::string& executable) {
             // The copy is a new file with its own identity; after the rename it stands at the
             // executable's path with the same bytes and modification time.
             const std::string copy = executable + ".copy";
             fs::copy_file(executable, copy);
             setModificationTime(copy, modificationTime(executable));
             fs::rename(copy, executable);
         },
         "ok"},
    };
    // One game per case, so each case starts with a cache that holds only that game's digest.
    const auto games = settledGames(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const InstalledGame& game = *games[i];
        // This first start fills the cache, so the next start can only hash because of the change.
        ASSERT_EQ(game.gameLine(), game.expectedLine("ok")) << cases[i].name;
        cases[i].change(game.executable);
        // Made after the change, because the change itself reads the executable.
        FileReads reads(game.executable);
        EXPECT_EQ(game.gameLine(), game.expectedLine(cases[i].state)) << cases[i].name;
        EXPECT_TRUE(reads.seenSinceLastAsked()) << cases[i].name;
    }
}

TEST(DigestCache, ACacheThatDoesNotReadWhollyMeansAFullHashAndIsWrittenAfresh) {
    const auto games = settledGames(1);
    const InstalledGame& game = *games.front();
    ASSERT_EQ(game.gameLine(), game.expectedLine("ok"));
    // The cache after one good start: a first line and then the game's entry.
    const std::string kept = readFile(game.cacheFile);
    std::string anotherVersion = kept;
    // Replaces the last character of the first line.
    anotherVersion[kept.find('\n') - 1] = '2';
    // Everything after the first line, its trailing newline included.
    const std::string lastEntry = kept.substr(kept.find('\n') + 1);
    std::string upperCase = lastEntry;
    std::transform(upperCase.begin(), upperCase.end(), upperCase.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another version of the format", anotherVersion},
        {"the last line cut short", kept.substr(0, kept.size() - 1)},
        {"a line that is no entry after the good one", kept + "not an entry\n"},
        {"an entry in upper case after the good one", kept + upperCase},
        {"an entry with a field too many",
         kept + lastEntry.substr(0, lastEntry.size() - 1) + " 1\n"},
        {"the good entry without the first line", lastEntry},
        {"not text", std::string("\0\xFF\xFE\n", 4) + kept},
    };
    // Made once: each case asks twice, and every question covers only the reads since the last
    // one.
    FileReads reads(game.executable);
    for (const auto& c : cases) {
        writeFile(game.cacheFile, c.text);
        EXPECT_EQ(game.gameLine(), game.expectedLine("ok")) << c.name;
        EXPECT_TRUE(reads.seenSinceLastAsked()) << c.name;
        // After the full hash the cache is written back exactly as the good start wrote it.
        EXPECT_EQ(readFile(game.cacheFile), kept) << c.name;
        EXPECT_EQ(game.gameLine(), game.expectedLine("ok")) << c.name;
        EXPECT_FALSE(reads.seenSinceLastAsked()) << c.name << ", once written afresh";
    }
}

TEST(DigestCache, WithoutACacheEveryStartHashes) {
    const struct {
        const char* name;
        void (*prepare)(const InstalledGame& game);
    } cases[] = {
        {"a modification time after the start: the file may still change within that time",
         [](const InstalledGame& game) {
             // One hour after the wall clock at the time of the start.
             setModificationTime(game.executable, {.tv_sec = ::time(nullptr) + 3600, .tv_nsec = 0});
         }},
        {"a folder where the cache belongs",
         [](const InstalledGame& game) { makeFolders(game.cacheFile); }},
    };
    // Built by hand rather than with settledGames, so each case's change is made before the wait
    // below.
    std::vector<std::unique_ptr<InstalledGame>> games;
    for (const auto& c : cases) {
        games.push_back(std::make_unique<InstalledGame>());
        c.prepare(*games.back());
    }
    // Only the modification time is left that tells the file may still change unseen.
    for (const auto& game : games) {
        // Polls every 50 ms until the file's `changedNs` lies more than `fileTimeBlur` before the
        // wall clock.
        while (fileIdentityAt(game->executable)->changedNs >=
               wallClockNs() - std::chrono::nanoseconds(fileTimeBlur).count()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const InstalledGame& game = *games[i];
        FileReads reads(game.executable);
        for (int start = 1; start <= 2; ++start) {
            EXPECT_EQ(game.gameLine(), game.expectedLine("ok")) << cases[i].name;
            EXPECT_TRUE(reads.seenSinceLastAsked()) << cases[i].name << ", start " << start;
        }
        // Neither case may leave a cache file, whether because of the future time or because a
        // folder is in the way.
        EXPECT_FALSE(fs::is_regular_file(game.cacheFile)) << cases[i].name;
    }
}

// sshfs and the other file systems a program serves show a change time the kernel does not keep,
// here the modification time again: an executable changed in place whose times are given back
// (as `touch -r` gives them) shows the identity it had. Its digest is never kept: every start
// reads it.
TEST(DigestCache, OnAFileSystemThatDoesNotKeepChangeTimesEveryStartHashes) {
    GameOnADrive game(true);
    // An empty `whyNot` means the mount was made; otherwise it gives the reason the test is
    // skipped.
    if (!game.mount->whyNot().empty()) {
        GTEST_SKIP() << game.mount->whyNot();
    }
    // Waits on the file on the drive itself, whose real change time the mount does not show.
    waitUntilSettled(game.sourceExecutable);
    FileReads reads(game.executable);
    // Even an unchanged executable is read at each start, because no digest is kept for it.
    for (int start = 1; start <= 2; ++start) {
        EXPECT_EQ(game.gameLine(), game.expectedLine("ok")) << "start " << start;
        EXPECT_TRUE(reads.seenSinceLastAsked()) << "start " << start;
    }

    const timespec kept = modificationTime(game.sourceExecutable);
    std::string bytes = readFile(game.sourceExecutable);
    bytes.back() = static_cast<char>(bytes.back() ^ 1);
    writeFile(game.sourceExecutable, bytes);
    setModificationTime(game.sourceExecutable, kept);
    // Stats the mounted path, which the launcher sees.
    const struct stat before = [&] {
        struct stat info {};
        ::stat(game.executable.c_str(), &info);
        return info;
    }();
    // The drive reports the restored modification time as the change time, so the executable's
    // identity looks as it did before the change.
    ASSERT_EQ(before.st_ctim.tv_sec, kept.tv_sec) << "the drive shows the modification time";
    ASSERT_EQ(before.st_ctim.tv_nsec, kept.tv_nsec) << "the drive shows the modification time";

    // The changed bytes are still found, because the start hashes rather than trusting the
    // identity.
    EXPECT_EQ(game.gameLine(), game.expectedLine("unsupported"));
    EXPECT_TRUE(reads.seenSinceLastAsked());
    EXPECT_FALSE(fileExists(game.cacheFile)) << "a digest was kept";
}

// A game that was checked and built, whose drive fails to read it at the next start, is not
// taken for the copy the build was made from: nothing is known of it.
TEST(DigestCache, ABuiltGameThatCannotBeReadAtItsNextStartIsNotReady) {
    GameOnADrive game(false);
    if (!game.mount->whyNot().empty()) {
        GTEST_SKIP() << game.mount->whyNot();
    }
    waitUntilSettled(game.sourceExecutable);
    game.sandbox.useBuildScript(makesTheGame);
    // The build's output must show the game checked as "ok" and then built.
    const auto build = game.sandbox.run({"--build"});
    ASSERT_EQ(build.output, game.expectedLine("ok") + "\nbuild: built\n");

    // While this file exists, every read from the drive fails with EIO.
    writeFile(game.failing, "");
    const auto play = game.sandbox.run({"--play"});
    // The game is reported unreadable, and the earlier build counts for nothing.
    EXPECT_EQ(play.output,
              game.expectedLine("could not be read: " + systemError(EIO, game.executable)) +
                  "\ncould not start: not built\n");
    EXPECT_EQ(play.status, 0);
}
