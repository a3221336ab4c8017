/*
 * Tests copyEntry and removeEntry, which act on one named entry of a folder and return a Failure
 * that names the exact path it concerns. Copying never overwrites: whatever kind of entry is in
 * the way, the copy fails with EEXIST and the old content stays. Permission cases run as an
 * unprivileged user and give back the permissions they took away.
 */
#include "platform/FileTree.h"

#include "Sandbox.h"
#include "TemporaryFolder.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(FileTree, CopyFailsWhenTheDestinationExists) {
    TemporaryFolder scratch;
    writeFile(scratch.path("from/file"), "new");
    writeFile(scratch.path("from/folder/x"), "new");
    fs::create_symlink("file", scratch.path("from/link"));
    writeFile(scratch.path("to/file"), "old");
    // The kinds differ on purpose: a folder and a link meet plain files of the same names.
    writeFile(scratch.path("to/folder"), "old");
    writeFile(scratch.path("to/link"), "old");
    for (const char* name : {"file", "folder", "link"}) {
        EXPECT_EQ(copyEntry(scratch.path("from"), scratch.path("to"), name),
                  Failure{systemError(EEXIST, scratch.path("to/") + name)});
        EXPECT_EQ(readFile(scratch.path("to/") + name), "old");
    }
}

TEST(FileTree, RemovalReportsWhatCannotBeRemoved) {
    TemporaryFolder scratch;
    writeFile(scratch.path("tree/plain"), "x");
    asUnprivilegedUser({scratch.path()}, [&] {
        // Removing an entry needs write permission on its folder, not on the entry itself.
        ASSERT_EQ(::chmod(scratch.path("tree").c_str(), 0555), 0);
        EXPECT_EQ(removeEntry(scratch.path("tree"), "plain"),
                  Failure{systemError(EACCES, scratch.path("tree/plain"))});
        ::chmod(scratch.path("tree").c_str(), 0755);
    });
}

// A failure deep in a tree names the entry it concerns, whichever step of the walk met it.
TEST(FileTree, CopyNamesWhatItCannotReadDeepInTheTree) {
    const struct {
        const char* unreadable; // made unreadable below "from/tree"
        const char* file;       // a file made for it
    } cases[] = {
        {"a/b/file", "a/b/file"},
        {"a/b/folder", "a/b/folder/inside"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.unreadable);
        TemporaryFolder scratch;
        writeFile(scratch.path("from/tree/") + entry.file, "x");
        makeFolders(scratch.path("to"));
        asUnprivilegedUser({scratch.path()}, [&] {
            const std::string unreadable = scratch.path("from/tree/") + entry.unreadable;
            // Mode 0 makes the file unopenable and the folder unlistable; either way the failure
            // must name that entry, not the tree being copied.
            ASSERT_EQ(::chmod(unreadable.c_str(), 0), 0);
            EXPECT_EQ(copyEntry(scratch.path("from"), scratch.path("to"), "tree"),
                      Failure{systemError(EACCES, unreadable)});
            ::chmod(unreadable.c_str(), 0755);
        });
    }
}
