// An install that nobody may write (as a read-only system image, a store-style package manager or
// a sandboxed application's folder ships it), used by an ordinary user.

#include "Sandbox.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

TEST(ReadOnlyInstall, AnOrdinaryUserBuildsBeforeAndAfterAnUpdateAndMayRemoveTheWorkingCopy) {
    Sandbox sandbox;
    sandbox.installDemoGame(sandbox.steamFolder());
    // Anyone may pass through to the install; the home folder is the user's.
    fs::permissions(sandbox.root(),
                    fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    fs::perm_options::add);
    makeReadOnly(sandbox.shippedTree());
    const auto buildAsTheUser = [&](const char* when) {
        asUnprivilegedUser({sandbox.home()}, [&] {
            const auto run = sandbox.run({"--build"});
            EXPECT_TRUE(run.output.ends_with("\nbuild: built\n")) << when << "\n" << run.output;
            // The working copy is the user's to change and remove with ordinary tools.
            EXPECT_EQ(notOwnerWritable(sandbox.supportDir()), std::vector<std::string>{}) << when;
        });
    };
    buildAsTheUser("first build");

    // What an older launcher and its build script left: a working copy and an environment
    // without write permissions, as they copied them from the read-only tree.
    const std::string srcDir = sandbox.supportDir() + "/src";
    asUnprivilegedUser({}, [&] {
        makeReadOnly(srcDir);
        makeOwnerWritable(srcDir + "/venv/ccache");
    });

    // An update that changes the recompiler, installed read-only like the first.
    makeOwnerWritable(sandbox.shippedTree());
    const std::string recompiler = sandbox.shippedTree() + "/tools/tarnveil_recomp/__init__.py";
    writeFile(recompiler, readFile(recompiler) + "# Reworded.\n");
    makeReadOnly(sandbox.shippedTree());
    buildAsTheUser("after the update");

    asUnprivilegedUser({}, [&] {
        std::error_code error;
        fs::remove_all(sandbox.supportDir(), error);
        EXPECT_FALSE(error) << error.message();
        EXPECT_FALSE(fs::exists(sandbox.supportDir()));
    });
}
