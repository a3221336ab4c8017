#include "pipeline/OutputReader.h"

#include "Sandbox.h"
#include "TemporaryFolder.h"
#include "platform/MainThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

const std::string fffd = "\xEF\xBF\xBD";

// What the main thread received from one followed child.
struct Received {
    std::string text;
    std::optional<ExitStatus> exit;
    bool textAfterExit = false;
};

class OutputReaderTest : public testing::Test {
  protected:
    std::string path(const std::string& name) const { return folder_.path(name); }

    // Runs `script` with /bin/sh, its output followed by a reader that logs to `logPath` (none
    // when empty). The main thread first stays busy for `busy`, then serves jobs until the exit
    // has arrived.
    std::shared_ptr<Received> follow(const std::string& script, const std::string& logPath = "",
                                     std::chrono::milliseconds busy = 0ms) {
        auto received = std::make_shared<Received>();
        const int logFd = logPath.empty() ? -1
                                          : ::open(logPath.c_str(),
                                                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        OutputReader reader;
        EXPECT_EQ(reader.error(), "");
        ChildSpec request;
        request.program = "/bin/sh";
        request.arguments = {"-c", script};
        request.standardOutput = StreamTarget::to(reader.childOutput());
        request.standardError = StreamTarget::to(reader.childOutput());
        const StartedChild child = startChild(request);
        EXPECT_TRUE(child.started()) << child.error;
        reader.follow(child.pid, logFd,
                      {[received](const std::string& text) {
                           received->textAfterExit = received->textAfterExit || received->exit;
                           received->text += text;
                       },
                       [received](ExitStatus status) { received->exit = status; }});
        std::this_thread::sleep_for(busy);
        while (!received->exit) {
            waitWhileServingEvents(5ms);
        }
        return received;
    }

  private:
    TemporaryFolder folder_{"tarnveil-reader"};
};

} // namespace

TEST_F(OutputReaderTest, HandsOverAllOutputBeforeTheExit) {
    const auto received = follow("i=0; while [ $i -lt 3000 ]; do echo \"line $i\"; i=$((i+1)); "
                                 "done; echo 'to stderr' >&2; printf 'ERROR last'; exit 7",
                                 path("build.log"));
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        expected += "line " + std::to_string(i) + "\n";
    }
    expected += "to stderr\nERROR last";
    EXPECT_EQ(received->text, expected);
    EXPECT_EQ(readFile(path("build.log")), expected);
    EXPECT_EQ(received->exit->number, 7);
    EXPECT_FALSE(received->exit->bySignal);
    waitWhileServingEvents(100ms);
    EXPECT_FALSE(received->textAfterExit);
}

TEST_F(OutputReaderTest, LogsRawBytesAndDecodesEachChunkOnItsOwn) {
    // The two bytes of "é" arrive in different chunks.
    const auto received = follow(
        "printf 'bad \\377 nul \\000 cut \\303'; sleep 0.5; printf '\\251 end'", path("build.log"));
    EXPECT_EQ(readFile(path("build.log")), "bad \xFF nul \0 cut \xC3\xA9 end"s);
    EXPECT_EQ(received->text, "bad " + fffd + " nul \0 cut "s + fffd + fffd + " end");
    EXPECT_TRUE(received->exit->succeeded());
}

TEST_F(OutputReaderTest, EndsWhenTheChildExitsThoughAProcessItLeftHoldsThePipe) {
    const auto received = follow("sleep 300 & echo $!; exit 0", path("build.log"));
    const pid_t leftover = std::stoi(received->text);
    EXPECT_EQ(::kill(leftover, 0), 0) << "the leftover process must still run";
    EXPECT_TRUE(received->exit->succeeded());
    ::kill(leftover, SIGKILL);
}

TEST_F(OutputReaderTest, DrainsWhatLeftoverProcessesWriteAfterTheExitWithoutLoggingIt) {
    const std::string marker = path("late-writer-finished");
    const auto received =
        follow("(sleep 0.5; echo late; touch '" + marker + "') & echo early", path("build.log"));
    for (int i = 0; i < 400 && !fileExists(marker); ++i) {
        waitWhileServingEvents(25ms);
    }
    EXPECT_TRUE(fileExists(marker)) << "writing after the exit must not end the writer";
    EXPECT_EQ(received->text, "early\n");
    EXPECT_EQ(readFile(path("build.log")), "early\n");
    EXPECT_FALSE(received->textAfterExit);
}

TEST_F(OutputReaderTest, ReportsAChildEndedBySignal) {
    const auto received = follow("echo before; kill -KILL $$; echo after");
    EXPECT_EQ(received->text, "before\n");
    EXPECT_TRUE(received->exit->bySignal);
    EXPECT_EQ(received->exit->number, SIGKILL);
    EXPECT_FALSE(received->exit->succeeded());
}

TEST_F(OutputReaderTest, RunsWithoutALog) {
    const auto received = follow("echo one; echo two >&2; exit 3");
    EXPECT_EQ(received->text, "one\ntwo\n");
    EXPECT_EQ(received->exit->number, 3);
}

TEST_F(OutputReaderTest, HoldsTheChildBackWhileTheMainThreadIsBusy) {
    const std::string marker = path("writer-finished");
    const std::size_t size = 8'000'000;
    auto received = std::make_shared<Received>();
    // While the main thread is busy, only a bounded amount is read; the child waits on the pipe.
    std::thread checker([&] {
        std::this_thread::sleep_for(1500ms);
        EXPECT_FALSE(fileExists(marker)) << "the reader must pause while text piles up";
    });
    received = follow("head -c " + std::to_string(size) + " /dev/zero | tr '\\0' x; touch '" +
                          marker + "'",
                      path("build.log"), 2000ms);
    checker.join();
    EXPECT_EQ(received->text.size(), size);
    EXPECT_EQ(received->text.find_first_not_of('x'), std::string::npos);
    EXPECT_EQ(fs::file_size(path("build.log")), size);
}
