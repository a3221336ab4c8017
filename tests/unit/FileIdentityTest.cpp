#include "platform/FileIdentity.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>

// Only where the kernel keeps a file's change time itself does an unchanged identity prove an
// unchanged file.
TEST(FileIdentity, KeepsChangeTimesByTheFileSystemsType) {
    const struct {
        const char* name;
        std::uint32_t type;
        bool keeps;
    } cases[] = {
        {"ext2, ext3, ext4", 0xEF53, true},
        {"XFS", 0x58465342, true},
        {"Btrfs", 0x9123683E, true},
        {"tmpfs", 0x01021994, true},
        {"F2FS", 0xF2F52010, true},
        {"overlayfs", 0x794C7630, true},
        {"ZFS", 0x2FC12FC1, true},
        {"Ceph: the kernel that makes a change sets the change time", 0x00C36400, true},
        {"FUSE (sshfs, and every file system a program serves)", 0x65735546, false},
        {"NFS", 0x6969, false},
        {"SMB", 0x517B, false},
        {"SMB2", 0xFE534D42, false},
        {"CIFS", 0xFF534D42, false},
        {"9p", 0x01021997, false},
        {"OpenAFS", 0x5346414F, false},
        {"the kernel's AFS", 0x6B414653, false},
        {"no type at all", 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keepsChangeTimes(c.type), c.keeps) << c.name;
    }
}

TEST(FileIdentity, KeepsChangeTimesAtAPathOfItsFileSystemAndNotWhereNothingIs) {
    const TemporaryFolder folder("tarnveil-identity");
    // The test's temporary folder is on a local disk or a tmpfs.
    EXPECT_TRUE(keepsChangeTimesAt(folder.path()));
    EXPECT_FALSE(keepsChangeTimesAt(folder.path() + "/nothing here"));
}
