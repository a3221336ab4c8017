// The game's holder, the launcher's executable started with the holder's option, stands for the
// game: what a user or the system sends it reaches the game, and it reports the game's own end.

#include "Sandbox.h"
#include "TemporaryFolder.h"

#include "commandline/CommandLine.h"
#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A game that says when it runs and which signal ended it, each with a status of its own.
constexpr const char* gameScript = "#!/bin/sh\n"
                                   "trap 'echo got HUP; exit 8' HUP\n"
                                   "trap 'echo got INT; exit 9' INT\n"
                                   "trap 'echo got TERM; exit 7' TERM\n"
                                   "echo ready\n"
                                   "while :; do sleep 0.05; done\n";

struct Holder {
    pid_t pid = -1;
    std::string log;
};

// Starts the holder of `game` as the launcher does (its log on both streams, the null device for
// the lock, a pipe for the start report), with `pending` already pending and blocked when its
// program starts, as a signal sent to the launcher's process group while it was being started.
Holder startHolder(const TemporaryFolder& folder, const std::string& game, int pending) {
    Holder holder{-1, folder.path("game.log")};
    const int log = ::open(holder.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int lock = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int report[2];
    EXPECT_EQ(::pipe2(report, O_CLOEXEC), 0);
    const std::string program = TARNVEIL_LAUNCHER_EXE;
    const char* const argv[] = {program.c_str(), optionWord(Option::holdGame), game.c_str(),
                                nullptr};
    holder.pid = ::fork();
    if (holder.pid == 0) {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
            sigaddset(&blocked, signal);
        }
        ::sigprocmask(SIG_SETMASK, &blocked, nullptr);
        if (pending != 0) {
            ::raise(pending);
        }
        ::setsid();
        ::dup2(log, 1);
        ::dup2(log, 2);
        ::dup2(lock, handedDescriptorNumber);
        ::dup2(report[1], handedDescriptorNumber + 1);
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(log);
    ::close(lock);
    ::close(report[1]);
    // The report's end closes once the game has started.
    char ignored[64];
    while (::read(report[0], ignored, sizeof ignored) > 0) {
    }
    ::close(report[0]);
    return holder;
}

// Waits for the holder's end, at most 20 s; nothing when it did not end.
std::optional<ExitStatus> endOf(pid_t pid) {
    for (int i = 0; i < 2000; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            return WIFSIGNALED(status) ? ExitStatus{WTERMSIG(status), true}
                                       : ExitStatus{WEXITSTATUS(status), false};
        }
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGKILL);
    waitForExit(pid);
    return std::nullopt;
}

void writeGame(const std::string& path) {
    writeFile(path, gameScript);
    ::chmod(path.c_str(), 0755);
}

bool waitForLine(const std::string& file, const std::string& line) {
    for (int i = 0; i < 2000 && readFile(file).find(line) == std::string::npos; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    return readFile(file).find(line) != std::string::npos;
}

} // namespace

TEST(GameHolder, WhatTheHolderIsSentReachesTheGameAndTheGamesEndIsReported) {
    const TemporaryFolder folder;
    const std::string game = folder.path("game");
    writeGame(game);
    const struct {
        int signal;
        std::string said;
        int status;
    } cases[] = {{SIGTERM, "got TERM", 7}, {SIGINT, "got INT", 9}, {SIGHUP, "got HUP", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::strsignal(c.signal));
        const Holder holder = startHolder(folder, game, 0);
        ASSERT_TRUE(waitForLine(holder.log, "ready\n"));
        ::kill(holder.pid, c.signal);
        const auto ended = endOf(holder.pid);
        ASSERT_TRUE(ended) << "the holder did not end with the game";
        EXPECT_FALSE(ended->bySignal) << "the holder died of the signal: " << ended->number;
        EXPECT_EQ(ended->number, c.status);
        EXPECT_EQ(readFile(holder.log), "ready\n" + c.said + "\n");
    }
}

// A hang-up of the launcher's terminal that came while the holder was being started was meant for
// the launcher: the game never sees it, and runs on until it is itself told to end.
TEST(GameHolder, ASignalPendingWhenTheHolderStartsNeverReachesTheGame) {
    const TemporaryFolder folder;
    const std::string game = folder.path("game");
    writeGame(game);
    for (const int pending : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(::strsignal(pending));
        const Holder holder = startHolder(folder, game, pending);
        ASSERT_TRUE(waitForLine(holder.log, "ready\n"));
        std::this_thread::sleep_for(200ms); // a signal passed on would have been trapped by now
        EXPECT_EQ(readFile(holder.log), "ready\n");
        ::kill(holder.pid, SIGTERM);
        const auto ended = endOf(holder.pid);
        ASSERT_TRUE(ended) << "the holder did not end with the game";
        EXPECT_EQ(ended->number, 7);
        EXPECT_EQ(readFile(holder.log), "ready\ngot TERM\n");
    }
}
