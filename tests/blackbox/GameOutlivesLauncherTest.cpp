#include "BuiltGame.h"
#include "Eventually.h"
#include "Sandbox.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A game that says its process id, then runs until the test creates "go" in its home folder (a
// minute at most) and says that it still ran.
constexpr const char* gameThatWaitsForGo = R"(echo "pid $$"
i=0
while [ ! -e "$HOME/go" ] && [ $i -lt 1200 ]; do
    sleep 0.05; i=$((i + 1))
done
echo still running
)";

// Appends what `fd` holds now; false once it has reached its end.
bool readAvailable(int fd, std::string& text) {
    pollfd wanted{fd, POLLIN, 0};
    if (::poll(&wanted, 1, 20) <= 0) {
        return true;
    }
    char buffer[4096];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    return got != 0;
}

std::string linkTarget(const fs::path& link) {
    std::error_code ignored;
    return fs::read_symlink(link, ignored).string();
}

// The descriptors this test process passes to every child: those without close-on-exec.
std::map<std::string, std::string> descriptorsPassedOn() {
    std::map<std::string, std::string> passed;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const std::string name = entry.path().filename().string();
        const int fd = std::stoi(name);
        const int flags = ::fcntl(fd, F_GETFD);
        if (fd > 2 && flags >= 0 && (flags & FD_CLOEXEC) == 0) {
            passed[name] = linkTarget(entry.path());
        }
    }
    return passed;
}

} // namespace

// The game runs on after the launcher ends, however it ends: a terminal's interrupt or hang-up
// sent to the launcher's process group, a request to terminate, or a kill.
TEST(GameOutlivesLauncher, TheGameOutlivesTheLauncher) {
    for (const int signal : {SIGINT, SIGHUP, SIGTERM, SIGKILL}) {
        SCOPED_TRACE(::strsignal(signal));
        BuiltSandbox built(gameThatWaitsForGo);
        const std::string go = built.sandbox.home() + "/go";
        struct Release {
            std::string go;
            ~Release() { writeFile(go, ""); }
        } release{go};

        int output[2];
        ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
        const auto passedOn = descriptorsPassedOn();
        ChildSpec request;
        request.program = built.sandbox.executable();
        request.arguments = {"--play"};
        request.environment = built.sandbox.environmentFor();
        request.standardInput = StreamTarget::discarded();
        request.standardOutput = StreamTarget::to(output[1]);
        request.standardError = StreamTarget::to(output[1]);
        request.ownSession = true; // a process group of its own, like a job in a terminal
        const StartedChild launcher = startChild(request);
        ::close(output[1]);
        ASSERT_TRUE(launcher.started()) << launcher.failure->message;

        // The launcher's own lines wait in its output buffer; the game's log tells it runs. The
        // game's holder writes there too (a sanitizer's notes, say): the game's line is found.
        std::string gamePid;
        const bool gameStarted = eventually([&] {
            const std::string log = "\n" + readFile(built.gameLog());
            const auto line = log.find("\npid ");
            const auto end = log.find('\n', line + 1);
            gamePid = line == std::string::npos || end == std::string::npos
                          ? ""
                          : log.substr(line + 5, end - line - 5);
            return !gamePid.empty();
        });
        ::kill(-launcher.pid, signal);
        const ExitStatus ended = waitForExit(launcher.pid);
        ASSERT_TRUE(gameStarted);
        EXPECT_TRUE(ended.bySignal);
        EXPECT_EQ(ended.number, signal);

        // Nothing but the launcher held its output: the pipe ends with it.
        std::string printed;
        EXPECT_TRUE(eventually([&] { return !readAvailable(output[0], printed); }));
        ::close(output[0]);

        // The game holds its standard input, the log, its own script, the lock that keeps builds
        // off the working copy while it runs, and what this test passes to every child; nothing
        // else of the launcher's.
        std::error_code gone;
        fs::directory_iterator descriptors("/proc/" + gamePid + "/fd", gone);
        EXPECT_FALSE(gone) << "the game ended with the launcher";
        for (; !gone && descriptors != fs::directory_iterator(); descriptors.increment(gone)) {
            const std::string fd = descriptors->path().filename().string();
            const std::string target = linkTarget(descriptors->path());
            if (fd == "0") {
                EXPECT_EQ(target, "/dev/null");
            } else if (fd == "1" || fd == "2") {
                EXPECT_EQ(target, built.gameLog()) << fd;
            } else if (fd == "3") {
                EXPECT_EQ(target, built.sandbox.home() + "/.local/share/TarnveilRecomp/src");
            } else if (target != built.executable) {
                EXPECT_TRUE(passedOn.count(fd) && passedOn.at(fd) == target)
                    << "descriptor " << fd << " -> " << target;
            }
        }

        writeFile(go, "");
        EXPECT_TRUE(eventually([&] {
            return readFile(built.gameLog()).ends_with("pid " + gamePid + "\nstill running\n");
        })) << readFile(built.gameLog());
    }
}
