#include "pipeline/Staging.h"
#include "pipeline/BuildMessages.h"
#include "platform/FileTree.h"

#include "PrivateMount.h"
#include "Sandbox.h"
#include "TemporaryFolder.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Scratch = TemporaryFolder;

void setMode(const std::string& path, mode_t mode) {
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

void link(const std::string& target, const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    fs::create_directory_symlink(target, path);
}

// Every entry under `root` (links not followed): its type, permissions and content or target.
std::map<std::string, std::string> describeTree(const std::string& root) {
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string path = it->path().string();
        struct stat info {};
        ::lstat(path.c_str(), &info);
        std::string description = std::to_string(info.st_mode);
        if (S_ISLNK(info.st_mode)) {
            description += " -> " + fs::read_symlink(path).string();
        } else if (S_ISREG(info.st_mode)) {
            const std::string content = readFile(path);
            description += content.size() <= 64
                               ? " " + content
                               : " " + std::to_string(content.size()) + " bytes, hash " +
                                     std::to_string(std::hash<std::string>{}(content));
        }
        tree[it->path().lexically_relative(root).string()] = description;
    }
    return tree;
}

std::string randomBytes(std::size_t size) {
    std::mt19937 generator(42);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator());
    }
    return bytes;
}

// A shipped tree with the kinds of entry staging has to carry over.
void makeShippedTree(const std::string& tree, const std::string& outside) {
    writeFile(tree + "/VERSION", "1.2.3\n");
    writeFile(tree + "/tools/launcher_build.sh", "#!/bin/sh\nexit 0\n");
    setMode(tree + "/tools/launcher_build.sh", 0755);
    writeFile(tree + "/tools/private.key", "secret");
    setMode(tree + "/tools/private.key", 0600);
    writeFile(tree + "/.hidden", "hidden file");
    writeFile(tree + "/.config/settings", "hidden folder");
    writeFile(tree + "/empty", "");
    writeFile(tree + "/data/large.bin", randomBytes(3 * 1024 * 1024 + 17));
    writeFile(tree + "/deep/a/b/c/d/e/f/leaf.txt", "leaf");
    writeFile(tree + "/readonly/inside.txt", "inside");
    setMode(tree + "/readonly/inside.txt", 0444);
    setMode(tree + "/readonly", 0555);
    writeFile(tree + "/tools/read-only-tool", "#!/bin/sh\n");
    setMode(tree + "/tools/read-only-tool", 0555);
    writeFile(tree + "/name with blanks \xC3\xA9", "blanks");
    fs::create_symlink("tools/launcher_build.sh", tree + "/relative-link");
    fs::create_symlink(outside, tree + "/absolute-link");
    fs::create_symlink("missing/target", tree + "/dangling-link");
    ASSERT_EQ(::mkfifo((tree + "/fifo").c_str(), 0640), 0);
}

} // namespace

TEST(Staging, FirstStagingCreatesTheFolderAndCopiesEverythingForItsOwnerToChange) {
    Scratch scratch;
    const std::string shipped = scratch.path("shipped");
    const std::string staged = scratch.path("support/deeper/src");
    makeFolders(scratch.path("outside"));
    makeShippedTree(shipped, scratch.path("outside"));

    ASSERT_EQ(stageSourceTree(shipped, staged), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(staged + "/absolute-link"));
    EXPECT_TRUE(fs::is_empty(scratch.path("outside")));
    // The shipped tree as it is, but that everything staged may be written by its owner, as a
    // copy without preserved modes gives.
    EXPECT_EQ(notOwnerWritable(staged), std::vector<std::string>{});
    makeOwnerWritable(shipped);
    EXPECT_EQ(describeTree(staged), describeTree(shipped));
}

TEST(Staging, KeepsOnlyVenvOfTheOldCopy) {
    for (const bool venvIsFolder : {true, false}) {
        Scratch scratch;
        const std::string shipped = scratch.path("shipped");
        const std::string staged = scratch.path("src");
        writeFile(shipped + "/VERSION", "new");
        writeFile(shipped + "/tools/launcher_build.sh", "new script");
        if (venvIsFolder) {
            writeFile(staged + "/venv/bin/python", "the user's environment");
            writeFile(staged + "/venv/.hidden", "kept too");
        } else {
            writeFile(staged + "/venv", "a file named venv");
        }
        const auto venvBefore = describeTree(staged);
        for (const char* stale :
             {"Venv/x", "venv2/x", ".venv/x", "venv.bak", "VERSION",
              "build/Tarnveil Remastered.app/Contents/MacOS/x", "tools/old-tool", ".stale"}) {
            writeFile(staged + "/" + stale, "stale");
        }
        setMode(staged + "/VERSION", 0444);

        ASSERT_EQ(stageSourceTree(shipped, staged), std::nullopt) << venvIsFolder;
        auto after = describeTree(staged);
        for (const auto& [path, description] : venvBefore) {
            EXPECT_EQ(after[path], description) << path;
            after.erase(path);
        }
        EXPECT_EQ(after, describeTree(shipped)) << "venv is a folder: " << venvIsFolder;
    }
}

TEST(Staging, RemovesLinksWithoutTouchingWhatTheyPointTo) {
    Scratch scratch;
    const std::string shipped = scratch.path("shipped");
    const std::string staged = scratch.path("src");
    const std::string userData = scratch.path("user data");
    writeFile(shipped + "/VERSION", "1");
    writeFile(userData + "/precious.txt", "never lose this");
    writeFile(userData + "/nested/more.txt", "nor this");
    link(userData, staged + "/data");
    link(userData, staged + "/build/cache");
    fs::create_symlink(userData + "/precious.txt", staged + "/file-link");
    const auto userDataBefore = describeTree(userData);

    ASSERT_EQ(stageSourceTree(shipped, staged), std::nullopt);
    EXPECT_EQ(describeTree(userData), userDataBefore);
    EXPECT_EQ(describeTree(staged), describeTree(shipped));
}

TEST(Staging, ReplacesALinkAtTheWorkingCopyWithAFolderOfItsOwn) {
    for (const bool linkToFolder : {true, false}) {
        Scratch scratch;
        const std::string shipped = scratch.path("shipped");
        const std::string staged = scratch.path("support/src");
        const std::string kept = scratch.path("keep");
        writeFile(shipped + "/VERSION", "1");
        writeFile(kept + "/precious.txt", "never lose this");
        writeFile(kept + "/venv/python", "a venv of another project");
        const auto keptBefore = describeTree(kept);
        makeFolders(scratch.path("support"));
        fs::create_symlink(linkToFolder ? kept : kept + "/precious.txt", staged);

        ASSERT_EQ(stageSourceTree(shipped, staged), std::nullopt) << linkToFolder;
        EXPECT_EQ(describeTree(kept), keptBefore) << linkToFolder;
        EXPECT_FALSE(fs::is_symlink(staged));
        EXPECT_EQ(describeTree(staged), describeTree(shipped)) << linkToFolder;
    }
}

TEST(Staging, WorksThroughALinkForTheSupportFolder) {
    Scratch scratch;
    const std::string shipped = scratch.path("shipped");
    writeFile(shipped + "/VERSION", "1");
    writeFile(scratch.path("other disk/support/src/old"), "stale");
    fs::create_directory_symlink(scratch.path("other disk/support"), scratch.path("support"));

    ASSERT_EQ(stageSourceTree(shipped, scratch.path("support/src")), std::nullopt);
    EXPECT_EQ(describeTree(scratch.path("other disk/support/src")), describeTree(shipped));
}

// Another disk, or another view of a folder on this one (a bind mount, which has the same device
// number as what holds it): either is refused before anything about it changes.
TEST(Staging, StopsAtAMountPointInsideTheWorkingCopy) {
    for (const bool bind : {false, true}) {
        SCOPED_TRACE(bind ? "a bind mount of the same file system" : "another file system");
        Scratch scratch;
        const std::string shipped = scratch.path("shipped");
        const std::string staged = scratch.path("src");
        const std::string mounted = staged + "/build/cache";
        const std::string source = scratch.path("the user's folder");
        writeFile(shipped + "/VERSION", "1");
        makeFolders(mounted);
        makeFolders(source);
        const std::string reason =
            bind ? bindPrivately(source, mounted) : mountPrivateTmpfs(mounted, "1m");
        if (!reason.empty()) {
            GTEST_SKIP() << reason;
        }
        writeFile(mounted + "/mounted here", "keep");
        // A folder of ours without owner access gets it back before it is emptied.
        setMode(mounted, 0500);

        EXPECT_EQ(stageSourceTree(shipped, staged),
                  Message::verbatim("Is a mount point: " + mounted));
        EXPECT_EQ(readFile(mounted + "/mounted here"), "keep");
        struct stat info {};
        ASSERT_EQ(::stat(mounted.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0500u);
        ::umount2(mounted.c_str(), MNT_DETACH);
    }
}

TEST(Staging, FailsWithTheReasonAndThePath) {
    Scratch scratch;
    const std::string shipped = scratch.path("shipped");
    const std::string staged = scratch.path("src");
    writeFile(shipped + "/VERSION", "1");
    writeFile(shipped + "/venv/shipped", "shipped venv");

    // Without an old venv the shipped one is copied like any entry.
    ASSERT_EQ(stageSourceTree(shipped, staged), std::nullopt);
    EXPECT_EQ(readFile(staged + "/venv/shipped"), "shipped venv");
    // The old venv is kept, so copying the shipped one onto it fails.
    EXPECT_EQ(stageSourceTree(shipped, staged),
              Message::verbatim(systemError(EEXIST, staged + "/venv")));

    EXPECT_EQ(stageSourceTree(scratch.path("missing"), staged),
              Message::verbatim(systemError(ENOENT, scratch.path("missing"))));
    writeFile(scratch.path("a file"), "");
    EXPECT_EQ(stageSourceTree(shipped, scratch.path("a file")),
              Message::verbatim(systemError(EEXIST, scratch.path("a file"))));
    EXPECT_EQ(stageSourceTree(shipped, scratch.path("a file/src")),
              Message::verbatim(systemError(ENOTDIR, scratch.path("a file/src"))));
}

TEST(Staging, ReplacesAnOldWorkingCopyWithoutWritePermissionsAndNothingOutsideIt) {
    Scratch scratch;
    asUnprivilegedUser({scratch.path()}, [&] {
        const std::string shipped = scratch.path("shipped");
        const std::string staged = scratch.path("support/src");
        const std::string outside = scratch.path("outside");
        writeFile(shipped + "/game/main.c", "int main(void) { return 0; }\n");
        makeReadOnly(shipped);
        // What an older launcher staged from a read-only tree: a copy as read-only as the tree,
        // here with a link to a read-only folder outside it.
        writeFile(staged + "/game/deeper/old.c", "old");
        writeFile(staged + "/VERSION", "old");
        writeFile(outside + "/kept", "kept");
        link(outside, staged + "/game/deeper/outside");
        makeReadOnly(outside);
        makeReadOnly(staged);

        EXPECT_EQ(stageSourceTree(shipped, staged), std::nullopt);
        EXPECT_EQ(readFile(staged + "/game/main.c"), "int main(void) { return 0; }\n");
        EXPECT_EQ(notOwnerWritable(staged), std::vector<std::string>{});
        EXPECT_EQ(notOwnerWritable(outside), std::vector<std::string>{outside + "/kept"});
        struct stat info {};
        ASSERT_EQ(::stat(outside.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0222, 0u);
        // The user's ordinary tools can remove what was staged.
        std::error_code error;
        fs::remove_all(staged, error);
        EXPECT_FALSE(error) << error.message();
    });
}

namespace {

// A chain of `depth` folders named "d" under `root`, made one level at a time through
// descriptors, as no path could name the deepest of them.
void makeDeepTree(const std::string& root, int depth) {
    makeFolders(root);
    int at = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(at, 0);
    for (int level = 0; level < depth; ++level) {
        ASSERT_EQ(::mkdirat(at, "d", 0755), 0) << level;
        const int inner = ::openat(at, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        ASSERT_GE(inner, 0) << level;
        at = inner;
    }
    const int file = ::openat(at, "bottom", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ::close(file);
    ::close(at);
}

// How many "d" folders lie below `root`, and whether the deepest holds the file "bottom".
std::pair<int, bool> depthOf(const std::string& root) {
    int at = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int depth = 0;
    for (int inner; at >= 0 && (inner = ::openat(at, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) >= 0;
         ++depth) {
        ::close(at);
        at = inner;
    }
    const bool bottom = at >= 0 && ::faccessat(at, "bottom", F_OK, 0) == 0;
    ::close(at);
    return {depth, bottom};
}

// Lowers the limit of open descriptors while it lives.
class DescriptorLimit {
  public:
    explicit DescriptorLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

  private:
    rlimit saved_{};
};

} // namespace

// Removal and copying hold a few descriptors and no stack frame per level, whatever the depth:
// a deep tree a build left behind is removed, a deep shipped tree is copied, with few descriptors.
TEST(Staging, WalksTreesOfAnyDepthWithFewDescriptors) {
    constexpr int depth = 100000;
    // Memory-backed where there is such a folder: a disk's journal makes 100,000 folders slow.
    const bool inMemory = ::access("/dev/shm", W_OK) == 0;
    const Scratch scratch = inMemory ? Scratch("tarnveil-test", "/dev/shm") : Scratch();
    const std::string shipped = scratch.path("shipped");
    const std::string staged = scratch.path("src");
    writeFile(shipped + "/VERSION", "1");
    makeDeepTree(shipped + "/deep", depth);
    makeDeepTree(staged + "/left by a build", depth);
    {
        const DescriptorLimit limit(256);
        EXPECT_EQ(stageSourceTree(shipped, staged), std::nullopt);
    }
    EXPECT_FALSE(fs::exists(staged + "/left by a build"));
    EXPECT_EQ(depthOf(staged + "/deep"), std::make_pair(depth, true));
    EXPECT_EQ(removeEntry(staged, "deep"), std::nullopt);
    EXPECT_EQ(removeEntry(shipped, "deep"), std::nullopt);
}

// The working copy must never be the shipped tree, nor lie inside it or hold it: staging would
// remove the launcher's own sources or copy them into themselves. Nothing is touched.
TEST(Staging, RefusesWhenTheWorkingCopyAndTheShippedTreeOverlap) {
    const struct {
        const char* name;
        const char* staged;  // relative to the scratch folder
        const char* support; // a link made at "support" to this, if any
    } cases[] = {
        {"the same folder through a link", "support/src", "share"},
        {"the working copy inside the shipped tree", "share/src/inside", nullptr},
        {"the shipped tree inside the working copy", "share", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const std::string shipped = scratch.path("share/src");
        writeFile(shipped + "/VERSION", "1");
        writeFile(shipped + "/tools/launcher_build.sh", "echo build\n");
        if (c.support != nullptr) {
            fs::create_directory_symlink(scratch.path(c.support), scratch.path("support"));
        }
        const std::string staged = scratch.path(c.staged);
        const auto before = describeTree(scratch.path("share"));
        const auto error = stageSourceTree(shipped, staged);
        EXPECT_EQ(error, messages::treesOverlap(staged, shipped));
        EXPECT_EQ(describeTree(scratch.path("share")), before);
    }
}
