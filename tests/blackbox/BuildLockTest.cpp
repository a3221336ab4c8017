#include "Sandbox.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char* const makeExecutable =
    "mkdir -p 'build/Tarnveil Remastered.app/Contents/MacOS'\n"
    ": > 'build/Tarnveil Remastered.app/Contents/MacOS/TarnveilRemastered'\n";

struct LockSandbox {
    LockSandbox() { sandbox.installDemoGame(sandbox.steamFolder()); }
    void useScript(const std::string& body) const {
        writeFile(sandbox.shippedTree() + "/tools/launcher_build.sh", body);
    }
    Sandbox sandbox;
};

class HeldLock {
  public:
    explicit HeldLock(const std::string& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { ::close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

  private:
    int fd_;
};

} // namespace

TEST(BuildLock, ABuildWhileAnotherRunsFailsAtOnceAndTouchesNothing) {
    LockSandbox build;
    build.useScript(makeExecutable);
    const std::string srcDir = build.sandbox.supportDir() + "/src";
    const std::string log = build.sandbox.logDir() + "/build.log";
    writeFile(srcDir + "/being built", "the other build's work");
    writeFile(log, "the other build's log");
    {
        const HeldLock other(build.sandbox.supportDir());
        const auto run = build.sandbox.run({"--build"});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.output.ends_with("\nbuild: failed(\"Another build is running in " +
                                         build.sandbox.supportDir() +
                                         "; try again once it has ended\")\n"))
            << run.output;
        EXPECT_EQ(readFile(srcDir + "/being built"), "the other build's work");
        EXPECT_EQ(readFile(log), "the other build's log");
    }
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fileExists(srcDir + "/being built"));
}

TEST(BuildLock, IsHeldWhileTheScriptRuns) {
    LockSandbox build;
    // util-linux's flock tells whether the lock is free.
    build.useScript(std::string("if flock -n \"$HOME/.local/share/TarnveilRecomp\" true; then echo "
                                "free; else echo held; fi\n") +
                    makeExecutable);
    const auto run = build.sandbox.run({"--build"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\nheld\n"), std::string::npos) << run.output;
}
