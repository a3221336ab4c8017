/*
 * Black-box tests of the build lock. A launcher started with --build while another process holds
 * an exclusive flock on the support folder must stop at once with status 1 and name the holder's
 * process. It must also leave the sources and the build log as they were. HeldLock takes the lock
 * from the test itself. The other tests let a build script probe the lock, or start two launchers
 * on separate threads and line them up through files under the sandbox's home.
 */
#include "Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct LockSandbox {
    // Every test here needs the demo game in the default Steam folder, so that a run gets past the
    // game check and reaches the lock.
    LockSandbox() { sandbox.installDemoGame(sandbox.steamFolder()); }
    Sandbox sandbox;
};

class HeldLock {
  public:
    // O_CLOEXEC keeps this descriptor, and with it the lock, out of any launcher this test starts.
    explicit HeldLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // LOCK_NB makes the call fail at once if the lock is taken, instead of waiting; the
        // expectation records that failure and the test goes on.
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the only descriptor releases the flock, so the lock lasts exactly as long as the
    // object's scope.
    ~HeldLock() { ::close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

  private:
    int fd_;
};

} // namespace

TEST(BuildLock, ABuildWhileAnotherRunsFailsAtOnceAndTouchesNothing) {
    LockSandbox build;
    build.sandbox.useBuildScript(makesTheGame);
    const std::string srcDir = build.sandbox.supportDir() + "/src";
    const std::string log = build.sandbox.logDir() + "/build.log";
    // These stand for another build's work in progress. The refused run must leave them unchanged,
    // and the later successful run's staging removes the src file.
    writeFile(srcDir + "/being built", "the other build's work");
    writeFile(log, "the other build's log");
    {
        const HeldLock other(build.sandbox.supportDir());
        const auto run = build.sandbox.run({"--build"});
        EXPECT_EQ(run.status, 1);
        // The refusal names who holds the lock: this test.
        EXPECT_NE(run.output.find("\nbuild: failed(\"Another build is running in " +
                                  build.sandbox.supportDir() +
                                  "; try again once it has ended, or end process " +
                                  std::to_string(::getpid()) + " ("),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(readFile(srcDir + "/being built"), "the other build's work");
        EXPECT_EQ(readFile(log), "the other build's log");
    }
    // The lock was released at the end of the block, so the same command now builds and clears the
    // earlier src contents.
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fileExists(srcDir + "/being built"));
}

TEST(BuildLock, IsHeldWhileTheScriptRuns) {
    LockSandbox build;
    // util-linux's flock tells whether the lock is free.
    build.sandbox.useBuildScript(
        std::string("if flock -n \"$HOME/.local/share/TarnveilRecomp\" true; then echo "
                    "free; else echo held; fi\n") +
        makesTheGame);
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\nheld\n"), std::string::npos) << run.output;
}

// Two launchers started together against one support folder: the lock, not the test, decides.
// Each build notes its start, then waits for the test's word, so that the two overlap however
// slowly either starts.
TEST(BuildLock, OfTwoLaunchersStartedTogetherExactlyOneBuilds) {
    LockSandbox build;
    const std::string builders = build.sandbox.home() + "/builders";
    const std::string go = build.sandbox.home() + "/go";
    build.sandbox.useBuildScript(std::string("echo $$ >> \"$HOME/builders\"\n"
                                             "while [ ! -e \"$HOME/go\" ]; do sleep 0.05; done\n") +
                                 makesTheGame);
    const auto start = [&] {
        return std::async(std::launch::async, [&] { return build.sandbox.run({"--build"}); });
    };
    auto first = start();
    auto second = start();
    // The refused launcher ends at once; the other waits for the word.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls both futures until one has finished or 60 seconds have passed. The finished one is the
    // refused launcher, so by then the other holds the lock and is waiting. The go file is written
    // either way, so a run that stalls cannot hang the test.
    while (first.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready &&
           second.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < deadline) {
    }
    writeFile(go, "");
    const Sandbox::Run runs[] = {first.get(), second.get()};

    const std::string refusal = "\nbuild: failed(\"Another build is running in " +
                                build.sandbox.supportDir() +
                                "; try again once it has ended, or end process ";
    int built = 0;
    int refused = 0;
    for (const Sandbox::Run& run : runs) {
        // A success must also end with the built line, and a refusal must carry the lock message;
        // anything else is reported and counts toward neither total.
        if (run.status == 0 && run.output.ends_with("\nbuild: built\n")) {
            ++built;
        } else if (run.status == 1 && run.output.find(refusal) != std::string::npos) {
            ++refused;
        } else {
            ADD_FAILURE() << "neither built nor refused: " << run.status << "\n" << run.output;
        }
    }
    EXPECT_EQ(built, 1);
    EXPECT_EQ(refused, 1);
    // Only one build script ever ran.
    const std::string started = readFile(builders);
    // Each script start appends one pid line, so a second line would mean that both launchers ran
    // the script.
    EXPECT_EQ(std::count(started.begin(), started.end(), '\n'), 1) << started;
}
