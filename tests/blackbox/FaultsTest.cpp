// Faults the launcher must survive: each leaves nothing lost, and the next run works.

#include "PrivateMount.h"
#include "ProcessRuns.h"
#include "Sandbox.h"

#include "core/SettingKeys.h"
#include "platform/ChildProcess.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const built = "build: built\n";

struct FaultSandbox {
    FaultSandbox() { sandbox.installDemoGame(sandbox.steamFolder()); }
    std::string srcDir() const { return sandbox.supportDir() + "/src"; }
    std::string stamp() const { return sandbox.supportDir() + "/build.stamp"; }
    // The user's own environment in the working copy, which every build keeps.
    void makeVenv() const { writeFile(srcDir() + "/venv/bin/python", "the user's environment"); }
    bool venvKept() const {
        return readFile(srcDir() + "/venv/bin/python") == "the user's environment";
    }

    Sandbox sandbox;
};

StartedChild startLauncher(const Sandbox& sandbox, std::vector<std::string> arguments) {
    return startChild(
        quietRequest(sandbox.executable(), std::move(arguments), sandbox.environmentFor()));
}

} // namespace

TEST(Faults, AStagingCutShortIsRedoneByTheNextBuild) {
    // What a launcher killed in the middle of staging leaves: old entries partly removed, a
    // folder still being filled (owner access only), a file half copied.
    FaultSandbox fault;
    fault.sandbox.useBuildScript(makesTheGame);
    fault.makeVenv();
    writeFile(fault.srcDir() + "/game/main.c", "int ma");
    writeFile(fault.srcDir() + "/tools/stale", "from the build before");
    ASSERT_EQ(::chmod((fault.srcDir() + "/game").c_str(), 0700), 0);
    const auto run = fault.sandbox.run({"--build"});
    EXPECT_TRUE(run.output.ends_with(built)) << run.output;
    EXPECT_EQ(readFile(fault.srcDir() + "/game/main.c"),
              readFile(fault.sandbox.shippedTree() + "/game/main.c"));
    EXPECT_FALSE(fileExists(fault.srcDir() + "/tools/stale"));
    EXPECT_TRUE(fault.venvKept());
}

// The killed launcher's lock lives on in the script it started: no later build stages over it
// until it has ended.
TEST(Faults, ALauncherKilledDuringABuildKeepsItsBuildProtected) {
    FaultSandbox fault;
    const std::string started = fault.sandbox.home() + "/started";
    const std::string hold = fault.sandbox.home() + "/hold";
    ASSERT_EQ(::mkfifo(started.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(hold.c_str(), 0600), 0);
    // The first build announces itself and then waits for the test; later ones find no FIFO.
    const std::string announceAndHold = R"(if [ -p "$HOME/hold" ]; then
    echo started > "$HOME/started"
    cat "$HOME/hold" > /dev/null
fi
)";
    fault.sandbox.useBuildScript(announceAndHold + makesTheGame);
    fault.makeVenv();

    const StartedChild first = startLauncher(fault.sandbox, {"--build"});
    ASSERT_TRUE(first.started());
    EXPECT_EQ(readFile(started), "started\n");
    ::kill(first.pid, SIGKILL);
    waitForExit(first.pid);
    // The orphaned script still waits; let it go only after the next build.
    const int release = ::open(hold.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(release, 0);
    ::unlink(hold.c_str());

    const auto refused = fault.sandbox.run({"--build"});
    EXPECT_NE(refused.output.find("build: failed(\"Another build is running in "),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(fileExists(fault.srcDir() + "/tools/launcher_build.sh"));

    ::close(release);
    std::string output;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto run = fault.sandbox.run({"--build"});
        output = run.output;
        if (run.status == 0) {
            break;
        }
        ::usleep(50000);
    }
    EXPECT_TRUE(output.ends_with(built)) << output;
    EXPECT_TRUE(fault.venvKept());
}

TEST(Faults, AKilledBuildScriptFailsTheBuildAndTheNextOneWorks) {
    FaultSandbox fault;
    fault.makeVenv();
    fault.sandbox.useBuildScript(std::string(makesTheGame) + "kill -KILL $$\n");
    const auto killed = fault.sandbox.run({"--build"});
    EXPECT_EQ(killed.status, 1);
    EXPECT_FALSE(fileExists(fault.stamp()));

    fault.sandbox.useBuildScript(makesTheGame);
    EXPECT_TRUE(fault.sandbox.run({"--build"}).output.ends_with(built));
    EXPECT_TRUE(fileExists(fault.stamp()));
    EXPECT_TRUE(fault.venvKept());
}

TEST(Faults, AnUnwritableLogFolderCostsOnlyTheLogs) {
    FaultSandbox fault;
    fault.sandbox.useBuildScript(
        std::string(makesTheGame) +
        "printf '#!/bin/sh\\necho played\\n' > "
        "'build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered'\n"
        "chmod +x 'build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered'\n");
    // A file where the log folder belongs: no user, the superuser included, can write there.
    makeFolders(fs::path(fault.sandbox.logDir()).parent_path());
    writeFile(fault.sandbox.logDir(), "the user's file");
    const auto build = fault.sandbox.run({"--build"});
    EXPECT_TRUE(build.output.ends_with(built)) << build.output;
    const auto play = fault.sandbox.run({"--play"});
    EXPECT_EQ(play.status, 0) << play.output;
    EXPECT_EQ(readFile(fault.sandbox.logDir()), "the user's file");
    // Said once each, on standard error, where a terminal's user sees it.
    const std::string reason = systemError(EEXIST, fault.sandbox.logDir());
    EXPECT_EQ(build.errors, "Could not write the build log: " + reason + "\n");
    EXPECT_EQ(play.errors, "Could not write the game log: " + reason + "\n");
}

// The disk fills up while the build writes its log: the log keeps what fitted, the build's own
// result stands, and the lost log is said once however much more output follows.
TEST(Faults, ALogCutShortByAFullDiskIsSaidOnceAndTheBuildStillCounts) {
    FaultSandbox fault;
    // 256 lines of 1 KiB, four times what the log folder has room for.
    std::string lines;
    for (int i = 0; i < 256; ++i) {
        const std::string number = std::to_string(i);
        lines += std::string(1023 - number.size(), ' ') + number + "\n";
    }
    fault.sandbox.useBuildScript(
        std::string("i=0; while [ $i -lt 256 ]; do printf '%1023s\\n' $i; i=$((i + 1)); done\n") +
        makesTheGame);
    makeFolders(fault.sandbox.logDir());
    if (const std::string reason = mountPrivateTmpfs(fault.sandbox.logDir(), "64k");
        !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    const std::string log = fault.sandbox.logDir() + "/build.log";
    const auto run = fault.sandbox.run({"--build"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.output.ends_with(lines + built));
    EXPECT_EQ(run.errors, "Could not write the build log: " + systemError(ENOSPC, log) + "\n");
    const std::string logged = readFile(log);
    EXPECT_GT(logged.size(), 0U);
    EXPECT_LT(logged.size(), lines.size());
    EXPECT_TRUE(lines.starts_with(logged));
    ::umount2(fault.sandbox.logDir().c_str(), MNT_DETACH); // for the sandbox to go whole
}

TEST(Faults, ABuildWhoseStampCannotBeWrittenIsNotReportedBuilt) {
    FaultSandbox fault;
    // A folder where the stamp belongs: the build's result cannot be recorded.
    fault.sandbox.useBuildScript(std::string(makesTheGame) + "mkdir ../build.stamp\n");
    const auto run = fault.sandbox.run({"--build"});
    EXPECT_TRUE(run.output.ends_with("build: failed(\"Could not record the build: " +
                                     systemError(EISDIR, fault.stamp()) + "\")\n"))
        << run.output;
    EXPECT_EQ(run.status, 1);
}

TEST(Faults, AFullSupportFolderFailsTheBuildAndLosesNothing) {
    FaultSandbox fault;
    fault.sandbox.useBuildScript(makesTheGame);
    makeFolders(fault.sandbox.supportDir());
    if (const std::string reason = mountPrivateTmpfs(fault.sandbox.supportDir(), "512k");
        !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    fault.makeVenv();
    const std::string filler = fault.sandbox.supportDir() + "/filler";
    fillDisk(filler);
    const auto full = fault.sandbox.run({"--build"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.output.find("build: failed(\"Could not copy the sources: No space left on "
                               "device"),
              std::string::npos)
        << full.output;
    EXPECT_TRUE(fault.venvKept());

    fs::remove(filler);
    EXPECT_TRUE(fault.sandbox.run({"--build"}).output.ends_with(built));
    EXPECT_TRUE(fault.venvKept());
}

TEST(Faults, ASettingsFileReplacedWhileTheWindowIsOpenKeepsBothSides) {
    Sandbox sandbox;
    writeFile(sandbox.settingsFile(), "[General]\nrenderer=vulkan\n");
    SettingsStore open(sandbox.settingsFile());
    EXPECT_EQ(open.read(settingKeys::renderer), std::nullopt); // a name of no option
    // Another program (an editor, a sync tool) replaces the file.
    const std::string replacement = sandbox.settingsFile() + ".new";
    writeFile(replacement, "[General]\nrenderer=gl\nextraEnv=FOO=bar\n");
    fs::rename(replacement, sandbox.settingsFile());

    ASSERT_EQ(open.write(settingKeys::noVsync, true), std::nullopt);
    const SettingsStore next(sandbox.settingsFile());
    EXPECT_EQ(next.read(settingKeys::extraEnv), "FOO=bar");
    EXPECT_EQ(next.read(settingKeys::renderer), Renderer::gl);
    EXPECT_TRUE(next.read(settingKeys::noVsync));
}

// Another program moves a folder out of the working copy while the launcher empties it: the walk
// notices on its way back up and stops, rather than going on in the folder it was moved to.
TEST(Faults, AFolderMovedOutWhileItIsEmptiedLeadsTheWalkNowhereElse) {
    FaultSandbox fault;
    fault.sandbox.useBuildScript(makesTheGame);
    const std::string oldCopy = fault.srcDir() + "/old/a";
    const std::string outside = fault.sandbox.root() + "/the user's folder";
    writeFile(oldCopy + "/deep/move me", "");
    for (int i = 0; i < 20; ++i) {
        writeFile(oldCopy + "/same name " + std::to_string(i), "the old copy's");
        writeFile(outside + "/same name " + std::to_string(i), "the user's");
    }
    const auto run = fault.sandbox.run(
        {"--build"},
        {{"LD_PRELOAD", TARNVEIL_INTERPOSER},
         {"ASAN_OPTIONS", "verify_asan_link_order=0"},
         {"TARNVEIL_MOVE_ON_UNLINK", "move me|" + oldCopy + "/deep|" + outside + "/deep"}});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("build: failed(\"Could not copy the sources: " +
                              systemError(ESTALE, oldCopy + "/deep")),
              std::string::npos)
        << run.output;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(readFile(outside + "/same name " + std::to_string(i)), "the user's") << i;
    }
    EXPECT_TRUE(fs::is_directory(outside + "/deep"));

    // Nothing moves any more: the next build stages afresh.
    EXPECT_TRUE(fault.sandbox.run({"--build"}).output.ends_with(built));
}
