// A build's processes are never left to run unprotected, and a build never pulls a running game's
// files away: whatever ends the launcher, and whichever launcher asks.

#include "BuiltGame.h"
#include "Eventually.h"
#include "ProcessRuns.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// Starts the launcher of `sandbox` with its standard output into `output`.
StartedChild startLauncher(const Sandbox& sandbox, const std::vector<std::string>& arguments,
                           const std::string& output,
                           StreamTarget input = StreamTarget::discarded()) {
    const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ChildSpec request = quietRequest(sandbox.executable(), arguments, sandbox.environmentFor());
    request.standardInput = input;
    request.standardOutput = StreamTarget::to(file);
    const StartedChild started = startChild(request);
    ::close(file);
    return started;
}

struct LifetimeSandbox {
    LifetimeSandbox() { sandbox.installDemoGame(sandbox.steamFolder()); }
    std::string srcDir() const { return sandbox.supportDir() + "/src"; }
    // A file the build script writes or waits for in the home folder, as "$HOME/name".
    std::string mark(const char* name) const { return sandbox.home() + "/" + name; }

    StartedChild start(const std::vector<std::string>& arguments, const std::string& output,
                       StreamTarget input = StreamTarget::discarded()) const {
        return startLauncher(sandbox, arguments, output, input);
    }

    Sandbox sandbox;
};

} // namespace

// Told to end, a headless launcher stops the script and everything it started (those that ignore
// the request after a grace period, those that left the build's process group or session),
// reports the build stopped, and ends as the signal would have ended it. The build's processes
// hold the build lock meanwhile.
TEST(ProcessLifetimes, AHeadlessBuildToldToEndStopsItsProcessesFirst) {
    const char* const inTheBuildsGroup = "sleep 1000 &\n";
    const char* const inASessionOfItsOwn = "setsid sleep 1000 &\n";
    const char* const inAGroupOfItsOwn =
        "python3 -c 'import os, time; os.setpgid(0, 0); time.sleep(1000)' &\n";
    const struct {
        int signal;
        bool ignoresTermination;
        const char* helper;
    } cases[] = {
        {SIGTERM, false, inTheBuildsGroup},   {SIGHUP, false, inTheBuildsGroup},
        {SIGINT, false, inTheBuildsGroup},    {SIGTERM, true, inTheBuildsGroup},
        {SIGTERM, false, inASessionOfItsOwn}, {SIGTERM, false, inAGroupOfItsOwn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(::strsignal(c.signal)) +
                     (c.ignoresTermination ? ", ignored by the build" : "") + ", " + c.helper);
        LifetimeSandbox lifetime;
        const std::string ignore = c.ignoresTermination ? "trap '' TERM\n" : "";
        lifetime.sandbox.useBuildScript(ignore + c.helper +
                                        "echo $! > \"$HOME/helper.pid\"\n"
                                        "readlink /proc/$$/fd/3 > \"$HOME/lock\"\n"
                                        "echo $$ > \"$HOME/script.pid\"\n"
                                        "echo working\n"
                                        "while :; do sleep 0.1; done\n");
        const std::string output = lifetime.mark("output");
        const StartedChild launcher = lifetime.start({"--build"}, output);
        ASSERT_TRUE(launcher.started()) << launcher.failure->message;
        ASSERT_TRUE(eventually([&] { return fileExists(lifetime.mark("script.pid")); }));
        const std::string script = trimmed(readFile(lifetime.mark("script.pid")));
        const std::string helper = trimmed(readFile(lifetime.mark("helper.pid")));
        EXPECT_EQ(trimmed(readFile(lifetime.mark("lock"))), lifetime.sandbox.supportDir());

        ::kill(launcher.pid, c.signal);
        const ExitStatus ended = waitForExit(launcher.pid);
        EXPECT_TRUE(ended.bySignal);
        EXPECT_EQ(ended.number, c.signal);
        EXPECT_TRUE(readFile(output).ends_with("working\nAsked to stop (Terminated): ending the "
                                               "build's processes\n"
                                               "build: failed(\"The build was stopped\")\n"))
            << readFile(output);
        EXPECT_FALSE(processRuns(script)) << "the script";
        EXPECT_FALSE(processRuns(helper)) << "what the script started";
        EXPECT_FALSE(fileExists(lifetime.sandbox.supportDir() + "/build.stamp"));

        lifetime.sandbox.useBuildScript(makesTheGame);
        const auto next = lifetime.sandbox.run({"--build"});
        EXPECT_TRUE(next.output.ends_with("build: built\n")) << next.output;
    }
}

// A game started from the working copy, by a launcher still waiting for it or by one that has
// since been killed, keeps every build off its files until it ends.
TEST(ProcessLifetimes, ABuildRefusesWhileAGameRunsFromTheWorkingCopy) {
    for (const bool launcherKilled : {false, true}) {
        SCOPED_TRACE(launcherKilled ? "the launcher killed" : "the launcher waiting");
        BuiltSandbox built("echo \"pid $$\"\n"
                           "while [ ! -e \"$HOME/go\" ]; do sleep 0.05; done\n"
                           "cat \"$0\" > /dev/null && echo \"read my files\"\n");
        built.sandbox.useBuildScript(makesTheGame);
        ChildSpec request;
        request.program = built.sandbox.executable();
        request.arguments = {"--play"};
        request.environment = built.sandbox.environmentFor();
        request.standardInput = StreamTarget::discarded();
        request.standardOutput = StreamTarget::discarded();
        request.standardError = StreamTarget::discarded();
        const StartedChild player = startChild(request);
        ASSERT_TRUE(player.started()) << player.failure->message;
        ASSERT_TRUE(eventually([&] { return !readFile(built.gameLog()).empty(); }));
        if (launcherKilled) {
            ::kill(player.pid, SIGKILL);
            waitForExit(player.pid);
        }

        const std::string srcDir = built.sandbox.supportDir() + "/src";
        const auto refused = built.sandbox.run({"--build"});
        // The refusal names the game: its process id (the log's first line) and its command.
        const std::string log = readFile(built.gameLog());
        const std::string game = log.substr(4, log.find('\n') - 4);
        EXPECT_EQ(refused.output, built.gameLine() + "build: failed(\"The game is running from " +
                                      srcDir + "; quit it (process " + game + ": /bin/sh " +
                                      built.executable + "), then build again\")\n");
        EXPECT_EQ(refused.status, 1);

        writeFile(built.sandbox.home() + "/go", "");
        EXPECT_TRUE(eventually([&] {
            return readFile(built.gameLog()).ends_with("read my files\n");
        })) << readFile(built.gameLog());
        if (!launcherKilled) {
            EXPECT_TRUE(waitForExit(player.pid).succeeded());
        }
        std::string after;
        EXPECT_TRUE(eventually([&] {
            after = built.sandbox.run({"--build"}).output;
            return after.ends_with("build: built\n");
        })) << after;
    }
}

// The game's holder killed outright: the launcher says that it no longer follows the game, keeps
// builds out (also another launcher's) while the game runs, and ends once the game has, saying
// that it cannot tell how; then a build may start.
TEST(ProcessLifetimes, AGameWhoseHolderIsKilledKeepsBuildsOutUntilItEnds) {
    BuiltSandbox built("echo \"$$ $PPID\"\n"
                       "while [ ! -e \"$HOME/go\" ]; do sleep 0.05; done\n"
                       "echo ended\n");
    built.sandbox.useBuildScript(makesTheGame);
    const std::string output = built.sandbox.home() + "/output";
    const StartedChild player = startLauncher(built.sandbox, {"--play"}, output);
    ASSERT_TRUE(player.started()) << player.failure->message;
    ASSERT_TRUE(eventually([&] { return readFile(built.gameLog()).ends_with("\n"); }));
    const std::string log = readFile(built.gameLog());
    const std::string ids = log.substr(0, log.find('\n'));
    const std::string game = ids.substr(0, ids.find(' '));
    const std::string holder = trimmed(ids.substr(ids.find(' ') + 1));
    ::kill(std::stoi(holder), SIGKILL);

    const std::string unfollowed = "The launcher no longer follows the game (process " + game +
                                   ": /bin/sh " + built.executable +
                                   "); Play and Build return once it has ended\n";
    EXPECT_TRUE(eventually([&] { return readFile(output).ends_with(unfollowed); }))
        << readFile(output);
    EXPECT_TRUE(stillRunning(player.pid));
    const auto refused = built.sandbox.run({"--build"});
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("build: failed(\"The game is running from " +
                                  built.sandbox.supportDir() + "/src; quit it (process "),
              std::string::npos)
        << refused.output;

    writeFile(built.sandbox.home() + "/go", "");
    EXPECT_EQ(waitForExit(player.pid).number, 1);
    EXPECT_TRUE(readFile(output).ends_with(unfollowed + "The game (process " + game +
                                           ") has ended; the launcher no longer followed it and "
                                           "cannot tell how\n"))
        << readFile(output);
    EXPECT_TRUE(readFile(built.gameLog()).ends_with("ended\n"));
    const auto build = built.sandbox.run({"--build"});
    EXPECT_TRUE(build.output.ends_with("build: built\n")) << build.output;
}

// The build runs in a process group of its own, outside the terminal's foreground group: it reads
// the null device, never the launcher's standard input, so a read can neither stop it nor take
// what the user typed.
TEST(ProcessLifetimes, ABuildReadsEndOfInputNeverTheLaunchersInput) {
    LifetimeSandbox lifetime;
    lifetime.sandbox.useBuildScript(
        std::string("if read line; then echo \"read: $line\"; else echo \"end of "
                    "input\"; fi\n") +
        makesTheGame);
    int typed[2];
    ASSERT_EQ(::pipe2(typed, O_CLOEXEC), 0);
    ASSERT_EQ(::write(typed[1], "typed\n", 6), 6);
    const std::string output = lifetime.mark("output");
    const StartedChild launcher = lifetime.start({"--build"}, output, StreamTarget::to(typed[0]));
    ::close(typed[0]);
    ASSERT_TRUE(launcher.started()) << launcher.failure->message;
    EXPECT_TRUE(waitForExit(launcher.pid).succeeded());
    ::close(typed[1]);
    EXPECT_TRUE(readFile(output).ends_with("end of input\nbuild: built\n")) << readFile(output);
}

// The game's lock lasts as long as the game: a helper it leaves running (a crash reporter, a
// browser it opened) keeps no build out.
TEST(ProcessLifetimes, WhatTheGameLeavesRunningKeepsNoBuildOut) {
    BuiltSandbox built("sleep 300 &\necho $! > \"$HOME/helper.pid\"\n");
    built.sandbox.useBuildScript(makesTheGame);
    const auto played = built.sandbox.run({"--play"});
    EXPECT_EQ(played.status, 0) << played.output;
    const std::string helper = trimmed(readFile(built.sandbox.home() + "/helper.pid"));
    ASSERT_TRUE(processRuns(helper));
    const auto build = built.sandbox.run({"--build"});
    EXPECT_TRUE(build.output.ends_with("build: built\n")) << build.output;
    ::kill(std::stoi(helper), SIGKILL);
}

// What a build leaves running (also a helper it daemonised: forked twice into a session of its
// own) is ended within the grace period, and until it has ended it keeps the working copy: a
// second build then is refused, naming it, and stages nothing over it.
TEST(ProcessLifetimes, WhatAnEndedBuildLeftKeepsTheWorkingCopyUntilItIsEnded) {
    // The script ends once what it leaves ignores TERM: on a busy machine the background shell
    // may not have set its trap yet when the build's end asks it to go.
    const char* const leftInTheGroup =
        "(trap '' TERM; : > \"$HOME/left.ready\"; exec sleep 300) &\n"
        "echo $! > \"$HOME/left.pid\"\n"
        "while [ ! -e \"$HOME/left.ready\" ]; do sleep 0.01; done\n";
    const char* const daemonised =
        "setsid sh -c '(trap \"\" TERM; : > \"$HOME/left.ready\"; exec sleep 300) &\n"
        "echo $! > \"$HOME/left.pid\"' &\n"
        "while [ ! -s \"$HOME/left.pid\" ] || [ ! -e \"$HOME/left.ready\" ]; do sleep 0.01; done\n";
    for (const char* const leaves : {leftInTheGroup, daemonised}) {
        SCOPED_TRACE(leaves);
        LifetimeSandbox lifetime;
        lifetime.sandbox.useBuildScript(std::string(makesTheGame) + leaves +
                                        "echo first > first-build\n"
                                        ": > \"$HOME/script-ended\"\n");
        const std::string output = lifetime.mark("output");
        const StartedChild first = lifetime.start({"--build"}, output);
        ASSERT_TRUE(first.started()) << first.failure->message;
        ASSERT_TRUE(eventually([&] { return fileExists(lifetime.mark("script-ended")); }));
        const std::string left = trimmed(readFile(lifetime.mark("left.pid")));
        ASSERT_TRUE(processRuns(left));

        const auto second = lifetime.sandbox.run({"--build"});
        EXPECT_EQ(second.status, 1) << second.output;
        EXPECT_TRUE(second.output.ends_with(
            "build: failed(\"Another build is running in " + lifetime.sandbox.supportDir() +
            "; try again once it has ended, or end process " + left + " (sleep 300)\")\n"))
            << second.output;
        EXPECT_EQ(readFile(lifetime.srcDir() + "/first-build"), "first\n");

        EXPECT_TRUE(waitForExit(first.pid).succeeded());
        if (leaves == daemonised && !TARNVEIL_GUARD_ADOPTS_ORPHANS) {
            // Without the orphans handed to it, the guard cannot find a daemon: it keeps the
            // working copy until it ends.
            EXPECT_EQ(lifetime.sandbox.run({"--build"}).status, 1);
            ::kill(std::stoi(left), SIGKILL);
            EXPECT_TRUE(eventually([&] { return !processRuns(left); }));
        } else {
            EXPECT_FALSE(processRuns(left));
            EXPECT_TRUE(readFile(output).ends_with("Ending a process the build left running: " +
                                                   left + " (sleep 300)\nbuild: built\n"))
                << readFile(output);
        }
        const auto third = lifetime.sandbox.run({"--build"});
        EXPECT_TRUE(third.output.ends_with("build: built\n")) << third.output;
    }
}

// The build's guard killed outright, by itself or with the launcher: no build stages over what
// the build still runs. A launcher still there says so in its outcome and in the build log and
// ends the build's process group; what left the group, and everything when the launcher is gone
// too, keeps the working copy until it has ended, and a second build names it.
TEST(ProcessLifetimes, ABuildWhoseGuardIsKilledKeepsItsWorkingCopyUntilItsProcessesEnd) {
    for (const bool launcherKilled : {false, true}) {
        SCOPED_TRACE(launcherKilled ? "the launcher killed too" : "the launcher there");
        LifetimeSandbox lifetime;
        // What the build leaves has left its group before the guard goes: on a busy machine the
        // background process may not have made its session yet.
        lifetime.sandbox.useBuildScript(
            "setsid sh -c ': > \"$HOME/left.ready\"; exec sleep 300' &\n"
            "echo $! > \"$HOME/left.pid\"\n"
            "while [ ! -e \"$HOME/left.ready\" ]; do sleep 0.01; done\n"
            "echo $PPID > \"$HOME/guard.pid\"\n"
            "echo $$ > \"$HOME/script.pid\"\n"
            "while :; do sleep 0.1; done\n");
        const std::string output = lifetime.mark("output");
        const StartedChild launcher = lifetime.start({"--build"}, output);
        ASSERT_TRUE(launcher.started()) << launcher.failure->message;
        ASSERT_TRUE(eventually([&] { return fileExists(lifetime.mark("script.pid")); }));
        const std::string guard = trimmed(readFile(lifetime.mark("guard.pid")));
        const std::string script = trimmed(readFile(lifetime.mark("script.pid")));
        const std::string left = trimmed(readFile(lifetime.mark("left.pid")));
        if (launcherKilled) {
            ::kill(launcher.pid, SIGKILL);
            waitForExit(launcher.pid);
        }
        ::kill(std::stoi(guard), SIGKILL);

        std::string still;
        if (launcherKilled) {
            still = script + " (/bin/sh " + lifetime.srcDir() + "/tools/launcher_build.sh ";
        } else {
            const std::string said = "The process " + guard +
                                     " that watched over the build was ended (Killed); the "
                                     "build’s processes were asked to end";
            EXPECT_EQ(waitForExit(launcher.pid).number, 1);
            EXPECT_TRUE(readFile(output).ends_with(said + "\nbuild: failed(\"" + said + "\")\n"))
                << readFile(output);
            EXPECT_TRUE(readFile(lifetime.sandbox.logDir() + "/build.log").ends_with(said + "\n"));
            EXPECT_TRUE(eventually([&] { return !processRuns(script); }));
            still = left + " (sleep 300)";
        }
        const auto refused = lifetime.sandbox.run({"--build"});
        EXPECT_EQ(refused.status, 1) << refused.output;
        EXPECT_NE(refused.output.find("try again once it has ended, or end process " + still),
                  std::string::npos)
            << refused.output;

        // The script's group (the guard's) goes whole: a `sleep` of its loop holds the lock too.
        const pid_t group = std::stoi(guard);
        ::kill(-group, SIGKILL);
        ::kill(std::stoi(left), SIGKILL);
        EXPECT_TRUE(eventually([&] { return !processRuns(left) && ::kill(-group, 0) != 0; }));
        lifetime.sandbox.useBuildScript(makesTheGame);
        const auto next = lifetime.sandbox.run({"--build"});
        EXPECT_TRUE(next.output.ends_with("build: built\n")) << next.output;
    }
}

// A guard told to end by someone other than the launcher stops the build, and both the log and
// the outcome say why.
TEST(ProcessLifetimes, ABuildWhoseGuardIsToldToEndEndsStoppedSayingWhy) {
    LifetimeSandbox lifetime;
    lifetime.sandbox.useBuildScript("echo $PPID > \"$HOME/guard.pid\"\n"
                                    "while :; do sleep 0.1; done\n");
    const std::string output = lifetime.mark("output");
    const StartedChild launcher = lifetime.start({"--build"}, output);
    ASSERT_TRUE(launcher.started()) << launcher.failure->message;
    ASSERT_TRUE(eventually([&] { return fileExists(lifetime.mark("guard.pid")); }));
    ::kill(std::stoi(trimmed(readFile(lifetime.mark("guard.pid")))), SIGTERM);
    EXPECT_EQ(waitForExit(launcher.pid).number, 1);
    const std::string asked = "Asked to stop (Terminated): ending the build's processes\n";
    EXPECT_TRUE(readFile(output).ends_with(
        asked +
        "build: failed(\"The build was stopped from outside the launcher (Terminated)\")\n"))
        << readFile(output);
    EXPECT_TRUE(readFile(lifetime.sandbox.logDir() + "/build.log").ends_with(asked));
    EXPECT_FALSE(fileExists(lifetime.sandbox.supportDir() + "/build.stamp"));
}

// Asked to stop, a build's clean-up has the whole grace period, also for what it starts.
TEST(ProcessLifetimes, AStoppedBuildFinishesItsCleanUpWithinTheGracePeriod) {
    LifetimeSandbox lifetime;
    lifetime.sandbox.useBuildScript(
        "trap 'sleep 1; echo cleaned > \"$HOME/cleaned\"; exit 1' TERM\n"
        ": > \"$HOME/started\"\n"
        "while :; do sleep 0.1; done\n");
    const StartedChild launcher = lifetime.start({"--build"}, lifetime.mark("output"));
    ASSERT_TRUE(launcher.started()) << launcher.failure->message;
    ASSERT_TRUE(eventually([&] { return fileExists(lifetime.mark("started")); }));
    ::kill(launcher.pid, SIGTERM);
    waitForExit(launcher.pid);
    EXPECT_EQ(readFile(lifetime.mark("cleaned")), "cleaned\n");
}

// Started as nohup starts it, a build goes on when the terminal closes.
TEST(ProcessLifetimes, ABuildWithHangupsIgnoredBuildsOnWhenTheTerminalCloses) {
    LifetimeSandbox lifetime;
    lifetime.sandbox.useBuildScript(
        std::string(": > \"$HOME/started\"\n"
                    "while [ ! -e \"$HOME/go\" ]; do sleep 0.05; done\n") +
        makesTheGame);
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGHUP, &ignore, &before);
    const std::string output = lifetime.mark("output");
    const StartedChild launcher = lifetime.start({"--build"}, output);
    ::sigaction(SIGHUP, &before, nullptr);
    ASSERT_TRUE(launcher.started()) << launcher.failure->message;
    ASSERT_TRUE(eventually([&] { return fileExists(lifetime.mark("started")); }));
    ::kill(launcher.pid, SIGHUP);
    std::this_thread::sleep_for(200ms);
    writeFile(lifetime.mark("go"), "");
    const ExitStatus ended = waitForExit(launcher.pid);
    EXPECT_TRUE(ended.succeeded()) << ended.number;
    EXPECT_TRUE(readFile(output).ends_with("build: built\n")) << readFile(output);
}

// The build's guard and the game's holder are the launcher's executable: process lists (ps, top,
// a system monitor) show them by its name and its path, not as "exe", which would invite a user
// to end them.
TEST(ProcessLifetimes, TheHelpersShowAsTheLauncherInProcessLists) {
    const char* const describeParent = "cat /proc/$PPID/comm\n"
                                       "tr '\\0' '\\n' < /proc/$PPID/cmdline | head -n 1\n";
    const std::string shownName = std::string("tarnveil-launcher").substr(0, 15);

    LifetimeSandbox lifetime;
    const std::string launcher = fs::canonical(lifetime.sandbox.executable()).string();
    lifetime.sandbox.useBuildScript(std::string("{\n") + describeParent + "} > \"$HOME/guard\"\n" +
                                    makesTheGame);
    const auto build = lifetime.sandbox.run({"--build"});
    EXPECT_TRUE(build.output.ends_with("build: built\n")) << build.output;
    EXPECT_EQ(readFile(lifetime.mark("guard")), shownName + "\n" + launcher + "\n");

    BuiltSandbox built(describeParent);
    const auto play = built.sandbox.run({"--play"});
    EXPECT_EQ(play.status, 0) << play.output;
    EXPECT_EQ(readFile(built.gameLog()),
              shownName + "\n" + fs::canonical(built.sandbox.executable()).string() + "\n");
}
