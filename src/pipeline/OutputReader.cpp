#include "pipeline/OutputReader.h"

#include "platform/Files.h"
#include "platform/MainThread.h"
#include "platform/Os.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t chunkSize = std::size_t{64} * 1024;
// Decoded text that may wait for the main thread before reading pauses.
constexpr std::size_t waitingLimit = std::size_t{1024} * 1024;
// Text the main thread handles in one go: one read's worth, about a thousand lines.
constexpr std::size_t sliceSize = chunkSize;
// How long one job may handle slices before the event loop gets a turn: well within a frame.
constexpr auto jobBudget = std::chrono::milliseconds(5);

// One followed build, shared by the reader thread, the exit callback and the main-thread jobs.
struct Followed {
    OutputHandlers handlers; // called on the main thread only

    std::mutex mutex;
    std::condition_variable taken;
    std::deque<std::string> waiting; // slices of decoded text the main thread has not taken yet
    std::size_t waitingBytes = 0;
    std::optional<int> logFailure;   // the first failed write to the log, not yet taken
    std::optional<ExitStatus> ended; // set once all text waits or was taken
    bool jobPosted = false;          // a job that serves the main thread is on its way
    std::optional<ExitStatus> exit;  // recorded by the exit callback
};

// The length of the first slice of `text`: at most `sliceSize` bytes, ending at a code point.
std::size_t firstSliceLength(std::string_view text) {
    if (text.size() <= sliceSize) {
        return text.size();
    }
    std::size_t length = sliceSize;
    while (length > 0 && isUtf8ContinuationByte(text[length])) {
        --length;
    }
    return length;
}

// Main thread: hands a failure of the log first, then the waiting slices in order, and once no
// text waits the end, to the handlers. A job stops after `jobBudget` and posts itself again, so
// that the event loop (and with it the window) gets a turn between jobs, and the end always comes
// after the last text.
void serveMainThread(const std::shared_ptr<Followed>& followed) {
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        std::optional<int> logFailure;
        std::optional<std::string> slice;
        std::optional<ExitStatus> ended;
        bool more = false;
        {
            const std::lock_guard lock(followed->mutex);
            if (followed->logFailure) {
                logFailure = std::exchange(followed->logFailure, std::nullopt);
            } else if (!followed->waiting.empty()) {
                slice = std::move(followed->waiting.front());
                followed->waiting.pop_front();
                followed->waitingBytes -= slice->size();
            } else {
                ended = std::exchange(followed->ended, std::nullopt);
            }
            more = !followed->waiting.empty() || followed->ended;
            followed->jobPosted = more;
        }
        followed->taken.notify_one();
        if (logFailure) {
            if (followed->handlers.logFailed) {
                followed->handlers.logFailed(*logFailure);
            }
        } else if (slice) {
            followed->handlers.text(std::move(*slice));
        } else if (ended) {
            followed->handlers.ended(*ended);
        }
        if (!more) {
            return;
        }
        if (std::chrono::steady_clock::now() - started >= jobBudget) {
            postToMain([followed] { serveMainThread(followed); });
            return;
        }
    }
}

// Reader thread: makes sure a job will serve the main thread. Called with the mutex held by
// `lock`, which it releases.
void wakeMainThread(const std::shared_ptr<Followed>& followed, std::unique_lock<std::mutex>& lock) {
    if (followed->jobPosted) {
        return;
    }
    followed->jobPosted = true;
    lock.unlock();
    postToMain([followed] { serveMainThread(followed); });
}

// Reader thread: queues `text` for the main thread in slices; waits first while much text waits.
void handOver(const std::shared_ptr<Followed>& followed, std::string text) {
    if (text.empty()) {
        return;
    }
    const std::size_t size = text.size();
    std::vector<std::string> slices;
    if (size <= sliceSize) {
        slices.push_back(std::move(text));
    } else {
        for (std::string_view rest = text; !rest.empty();) {
            const std::size_t length = firstSliceLength(rest);
            slices.emplace_back(rest.substr(0, length));
            rest.remove_prefix(length);
        }
    }
    std::unique_lock lock(followed->mutex);
    followed->taken.wait(lock, [&] { return followed->waitingBytes < waitingLimit; });
    followed->waitingBytes += size;
    std::move(slices.begin(), slices.end(), std::back_inserter(followed->waiting));
    wakeMainThread(followed, lock);
}

// Reader thread: the write to the log that failed with `error`, for the main thread.
void handOverLogFailure(const std::shared_ptr<Followed>& followed, int error) {
    std::unique_lock lock(followed->mutex);
    followed->logFailure = error;
    wakeMainThread(followed, lock);
}

// Reader thread: all text has been handed over; the end follows it.
void handOverTheEnd(const std::shared_ptr<Followed>& followed, ExitStatus status) {
    std::unique_lock lock(followed->mutex);
    followed->ended = status;
    wakeMainThread(followed, lock);
}

void readUntilExit(std::shared_ptr<Followed> followed, Descriptor output, Descriptor exit,
                   Descriptor log) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(chunkSize);
    Utf8StreamDecoder decoder;
    const auto pass = [&](std::size_t size) {
        // The log is for the user; a failed write must not stop the build.
        if (log.valid() && !writeAll(log.get(), buffer.get(), size)) {
            handOverLogFailure(followed, errno);
            log = Descriptor();
        }
        handOver(followed, decoder.decode(std::string_view(buffer.get(), size)));
    };

    bool outputOpen = true;
    for (;;) {
        pollfd watched[2] = {{exit.get(), POLLIN, 0}, {outputOpen ? output.get() : -1, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) {
            if (errno != EINTR) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10)); // out of memory: retry
            }
            continue;
        }
        if (watched[0].revents != 0) {
            break;
        }
        if (watched[1].revents != 0) {
            const ssize_t got = readSome(output.get(), buffer.get(), chunkSize);
            if (got > 0) {
                pass(static_cast<std::size_t>(got));
            } else {
                outputOpen = false;
            }
        }
    }

    // Wait for the exit callback to have recorded the status (at once after a wake-up).
    char signal = 0;
    while (::read(exit.get(), &signal, 1) < 0 && errno == EINTR) {
    }
    exit = Descriptor();

    // The child has exited: what it wrote is in the pipe now. Take exactly that much.
    int available = 0;
    if (outputOpen && ::ioctl(output.get(), FIONREAD, &available) == 0) {
        while (available > 0) {
            const ssize_t got = readSome(output.get(), buffer.get(),
                                         std::min(chunkSize, static_cast<std::size_t>(available)));
            if (got <= 0) {
                outputOpen = false;
                break;
            }
            pass(static_cast<std::size_t>(got));
            available -= static_cast<int>(got);
        }
    }
    // The output has ended: a character still unfinished never will be.
    handOver(followed, decoder.finish());
    log = Descriptor();

    ExitStatus status;
    {
        const std::lock_guard lock(followed->mutex);
        status = followed->exit.value_or(ExitStatus{-1, false});
    }
    handOverTheEnd(followed, status);
    followed.reset();

    // Processes the build left running may still write; keep the pipe drained for them.
    while (outputOpen && readSome(output.get(), buffer.get(), chunkSize) > 0) {
    }
}

} // namespace

OutputReader::OutputReader() {
    int error = os::openPipe(outputRead_, outputWrite_);
    if (error == 0) {
        error = os::openPipe(exitRead_, exitWrite_);
    }
    if (error != 0) {
        failure_ = Failure{std::strerror(error)};
        outputRead_ = Descriptor();
        outputWrite_ = Descriptor();
    }
}

void OutputReader::follow(pid_t child, Descriptor log, OutputHandlers handlers) {
    // The child holds its own copy of the write end; ours would keep the pipe from ever ending.
    outputWrite_ = Descriptor();
    auto followed = std::make_shared<Followed>();
    followed->handlers = std::move(handlers);

    // Shared, as the callback is copied; the end closes as soon as it has been written to.
    auto exitWrite = std::make_shared<Descriptor>(std::move(exitWrite_));
    whenExited(child, [followed, exitWrite](ExitStatus status) {
        {
            const std::lock_guard lock(followed->mutex);
            followed->exit = status;
        }
        const char signal = 1;
        while (::write(exitWrite->get(), &signal, 1) < 0 && errno == EINTR) {
        }
        *exitWrite = Descriptor();
    });
    std::thread(readUntilExit, followed, std::move(outputRead_), std::move(exitRead_),
                std::move(log))
        .detach();
}
