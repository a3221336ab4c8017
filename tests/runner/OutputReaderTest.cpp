#include "pipeline/OutputReader.h"

#include "Eventually.h"
#include "Sandbox.h"
#include "TemporaryFolder.h"
#include "platform/Descriptor.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
    std::vector<int> logFailures; // the errno of each failed write to the log handed over
    bool logFailureAfterExit = false;
};

// Generous enough that only a fault reaches it.
constexpr auto patience = 60s;

class OutputReaderTest : public testing::Test {
  protected:
    std::string path(const std::string& name) const { return folder_.path(name); }

    // Starts `script` with /bin/sh, its output followed by a reader that logs to `logPath` (none
    // when empty). `onText` sees, on the main thread, all text received so far after each piece.
    // When `keptWriteEnd` is given, it receives a copy of the pipe's write end.
    std::shared_ptr<Received> start(const std::string& script, const std::string& logPath = "",
                                    std::function<void(const std::string&)> onText = {},
                                    int* keptWriteEnd = nullptr) {
        auto received = std::make_shared<Received>();
        Descriptor log(logPath.empty() ? -1
                                       : ::open(logPath.c_str(),
                                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        OutputReader reader;
        EXPECT_EQ(reader.failure(), std::nullopt);
        if (keptWriteEnd != nullptr) {
            *keptWriteEnd = ::fcntl(reader.childOutput(), F_DUPFD_CLOEXEC, 0);
        }
        ChildSpec request;
        request.program = "/bin/sh";
        request.arguments = {"-c", script};
        request.standardOutput = StreamTarget::to(reader.childOutput());
        request.standardError = StreamTarget::to(reader.childOutput());
        const StartedChild child = startChild(request);
        EXPECT_TRUE(child.started()) << child.failure->message;
        reader.follow(child.pid, std::move(log),
                      {[received, onText](const std::string& text) {
                           received->textAfterExit = received->textAfterExit || received->exit;
                           received->text += text;
                           if (onText) {
                               onText(received->text);
                           }
                       },
                       [received](ExitStatus status) { received->exit = status; },
                       [received](int error) {
                           received->logFailureAfterExit =
                               received->logFailureAfterExit || received->exit;
                           received->logFailures.push_back(error);
                       }});
        return received;
    }

    // Serves the main thread's jobs until the exit has arrived.
    static void serveUntilExit(const Received& received) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!received.exit && std::chrono::steady_clock::now() < deadline) {
            waitWhileServingEvents(5ms);
        }
        ASSERT_TRUE(received.exit) << "the exit never arrived";
    }

    std::shared_ptr<Received> follow(const std::string& script, const std::string& logPath = "") {
        auto received = start(script, logPath);
        serveUntilExit(*received);
        return received;
    }

    // A named pipe: a script that reads it waits until the test writes a line to it.
    std::string makeGate(const std::string& name) const {
        const std::string gate = path(name);
        EXPECT_EQ(::mkfifo(gate.c_str(), 0600), 0);
        return gate;
    }
    static void open(const std::string& gate) { writeFile(gate, "go\n"); }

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

TEST_F(OutputReaderTest, LogsRawBytesAndDecodesACharacterCutBetweenReadsWhole) {
    // The two bytes of "é" arrive in different reads: the script writes the second only once the
    // text before the first has reached the main thread.
    const std::string gate = makeGate("second-half");
    bool opened = false;
    const auto received = start("printf 'bad \\377 nul \\000 cut \\303'; read go < '" + gate +
                                    "'; printf '\\251 end \\342\\202'",
                                path("build.log"), [&](const std::string& text) {
                                    if (!opened && text.ends_with("cut ")) {
                                        opened = true;
                                        open(gate);
                                    }
                                });
    serveUntilExit(*received);
    EXPECT_TRUE(opened);
    EXPECT_EQ(readFile(path("build.log")), "bad \xFF nul \0 cut \xC3\xA9 end \xE2\x82"s);
    // A character still unfinished when the output ends is replaced once.
    EXPECT_EQ(received->text, "bad " + fffd + " nul \0 cut \xC3\xA9 end "s + fffd);
    EXPECT_TRUE(received->exit->succeeded());
}

// A log on a full disk (the null device's sibling that fails every write) costs only the log.
TEST_F(OutputReaderTest, HandsOverTheFirstFailedWriteToTheLogOnceAndAllTheText) {
    // The second line arrives in a read of its own, once the first has reached the main thread.
    const std::string gate = makeGate("second-line");
    bool opened = false;
    const auto received = start("echo first; read go < '" + gate + "'; echo second", "/dev/full",
                                [&](const std::string& text) {
                                    if (!opened && text == "first\n") {
                                        opened = true;
                                        open(gate);
                                    }
                                });
    serveUntilExit(*received);
    EXPECT_TRUE(opened);
    EXPECT_EQ(received->text, "first\nsecond\n");
    EXPECT_EQ(received->logFailures, std::vector<int>{ENOSPC});
    EXPECT_FALSE(received->logFailureAfterExit);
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
    // The leftover writer starts writing only once the exit has been handed over.
    const std::string gate = makeGate("late-writer");
    const std::string marker = path("late-writer-finished");
    const auto received =
        follow("(read go < '" + gate + "'; head -c 300000 /dev/zero; echo late; touch '" + marker +
                   "') & echo early",
               path("build.log"));
    open(gate);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!fileExists(marker) && std::chrono::steady_clock::now() < deadline) {
        waitWhileServingEvents(10ms);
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

TEST_F(OutputReaderTest, HoldsTheWriterBackWhileTheMainThreadIsBusy) {
    // The test writes into the child's pipe itself while its main thread takes nothing. The reader
    // reads at least a megabyte before it pauses; once the pipe is full after that, it must have
    // read no more than the text that may wait for the main thread and the read in its hands.
    const std::string gate = makeGate("child-ends");
    int writeEnd = -1;
    const auto received = start("read go < '" + gate + "'", path("build.log"), {}, &writeEnd);
    ASSERT_GE(writeEnd, 0);
    const std::size_t size = 8'000'000;
    std::atomic<std::size_t> written = 0;
    std::thread writer([&] {
        const std::string block(65536, 'x');
        for (std::size_t at = 0; at < size; at += block.size()) {
            const std::size_t part = std::min(block.size(), size - at);
            ASSERT_TRUE(writeAll(writeEnd, block.data(), part));
            written += part;
        }
    });
    const int capacity = ::fcntl(writeEnd, F_GETPIPE_SZ);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    int inPipe = 0;
    const auto paused = [&] {
        return written >= std::size_t{1024} * 1024 && ::ioctl(writeEnd, FIONREAD, &inPipe) == 0 &&
               inPipe >= capacity;
    };
    while (written < size && std::chrono::steady_clock::now() < deadline && !paused()) {
        std::this_thread::yield();
    }
    EXPECT_LT(written.load(), size) << "the reader must pause while text piles up; in the pipe "
                                    << inPipe << " of " << capacity;
    EXPECT_LE(fs::file_size(path("build.log")), std::size_t{4} * 1024 * 1024);

    while (written < size && std::chrono::steady_clock::now() < deadline + patience) {
        waitWhileServingEvents(5ms);
    }
    writer.join();
    ::close(writeEnd);
    open(gate);
    serveUntilExit(*received);
    EXPECT_EQ(received->text.size(), size);
    EXPECT_EQ(received->text.find_first_not_of('x'), std::string::npos);
    EXPECT_EQ(fs::file_size(path("build.log")), size);
}
