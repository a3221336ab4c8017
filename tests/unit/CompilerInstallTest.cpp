/*
 * Checks compilerInstallCommandFor, which reads os-release text and returns the package command
 * for the system's ID or for one of its ID_LIKE entries. Quoted values are accepted; an unknown
 * system or empty text gives an empty string.
 */
#include "pipeline/CompilerInstall.h"

#include <gtest/gtest.h>

TEST(CompilerInstall, NamesTheCommandOfTheSystemOrOfWhatItIsLike) {
    const struct {
        const char* osRelease;
        const char* command;
    } cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "sudo apt install build-essential"},
        {"ID=ubuntu\nID_LIKE=debian\n", "sudo apt install build-essential"},
        {"ID=linuxmint\nID_LIKE=\"ubuntu debian\"\n", "sudo apt install build-essential"},
        {"ID=fedora\n", "sudo dnf install gcc"},
        {"ID=\"rocky\"\nID_LIKE=\"rhel centos fedora\"\n", "sudo dnf install gcc"},
        {"ID=arch\n", "sudo pacman -S --needed base-devel"},
        {"ID=manjaro\nID_LIKE=arch\n", "sudo pacman -S --needed base-devel"},
        {"ID=\"opensuse-tumbleweed\"\nID_LIKE=\"opensuse suse\"\n", "sudo zypper install gcc"},
        {"ID=alpine\n", "sudo apk add build-base"},
        {"ID=nixos\n", ""},
        {"NAME=nothing useful\n", ""},
        {"", ""},
        {"ID_LIKE_NOT=debian\nXID=debian\n", ""},
    };
    // The last case shows that keys are matched whole: ID_LIKE_NOT and XID count as neither
    // ID_LIKE nor ID.
    for (const auto& c : cases) {
        EXPECT_EQ(compilerInstallCommandFor(c.osRelease), c.command) << c.osRelease;
    }
}
