#pragma once

#include "platform/ChildProcess.h"
#include "platform/Descriptor.h"
#include "platform/Failure.h"

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

// What a build's output reader hands to the main thread, each call a job there: `text` with the
// decoded output, piece by piece in order, then `ended` once with how the child ended. Before the
// end, `logFailed` (when given) at most once, with the system's error number (errno) of the first
// write to the build log that failed.
struct OutputHandlers {
    std::function<void(std::string)> text;
    std::function<void(ExitStatus)> ended;
    std::function<void(int)> logFailed;
};

// Reads a build's combined standard output and error on a thread of its own.
//
// Make one before starting the child, give the child `childOutput()` as its standard output and
// error, then call `follow`. The reader appends the raw bytes to the build log, decodes them as
// one UTF-8 stream (a character cut between two reads waits for the rest; ill-formed sequences,
// and one still unfinished when the output ends, become U+FFFD) and hands the text to the main
// thread in small pieces, one job each, so that a flood of output never holds the event loop
// for long. Once the child has exited it takes only what is already in the pipe, since processes
// the child left running may hold the pipe open for hours; then it closes the log and hands over
// the exit, always after the last text. Whatever such processes write later is read and dropped,
// so they neither block nor die of a closed pipe: nothing is ever stopped. While much text waits
// for the main thread, reading pauses and the child waits, instead of the launcher's memory
// filling up. A write to the log that fails (a full disk) ends the log there, since output
// written after a gap would pass for what followed: the text still reaches the main thread, and
// the failure is handed over once.
class OutputReader {
  public:
    OutputReader(); // opens the pipes; what `follow` does not take over closes with the reader
    OutputReader(const OutputReader&) = delete;
    OutputReader& operator=(const OutputReader&) = delete;

    // Nothing when the pipes are open; else the system's reason why not.
    const std::optional<Failure>& failure() const { return failure_; }
    // The write end for the child's standard output and error, lent to the child's start.
    int childOutput() const { return outputWrite_.get(); }

    // Follows the started `child`, appending to the build log `log` unless nothing is open
    // there. Takes over `log` and the pipes. Called once, on the main thread.
    void follow(pid_t child, Descriptor log, OutputHandlers handlers);

  private:
    Descriptor outputRead_;
    Descriptor outputWrite_;
    Descriptor exitRead_;
    Descriptor exitWrite_;
    std::optional<Failure> failure_;
};
