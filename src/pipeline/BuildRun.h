#pragma once

#include "pipeline/BuildStamp.h"
#include "pipeline/BuildState.h"
#include "pipeline/LineSplitter.h"
#include "platform/ChildProcess.h"
#include "platform/Descriptor.h"
#include "platform/Message.h"
#include "platform/Published.h"
#include "platform/WeakSelf.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

class FolderLock;

// Where a build reads and writes.
struct BuildPlaces {
    std::string supportDir;      // holds the build lock and the stamp
    std::string shippedTree;     // the sources the launcher ships
    std::string workingCopy;     // where they are staged and built; the game's holders lock it
    std::string buildScript;     // in the working copy
    std::string builtExecutable; // what a successful build leaves
    std::string stampFile;       // what the last successful build was made from
};

// The build of one support folder and its state: whether the game is built from the shipped
// sources and the game checked now (the stamp, pipeline/BuildStamp.h), and the builds, one at a
// time: each stages the shipped tree into the working copy, runs the build script under its guard
// (pipeline/BuildGuard.h), reads its output lines (STEP, PROGRESS, ERROR:
// pipeline/OutputProtocol.h) and keeps the shown log, and ends built, outdated, failed or stopped,
// leaving the stamp when built. Main thread only: the output reader's jobs come back there and
// find the run gone once it has ended.
class BuildRun {
  public:
    struct Events {
        // After every change of what the run publishes, once it is stored.
        std::function<void()> announce;
        // Once per started run, once its end is stored (also when it could not stage or start its
        // script).
        std::function<void()> ended;
        // A fresh build log to append the raw output to; nothing open for none.
        std::function<Descriptor()> openLog;
        // Once per script started with a log open: the system's error number (errno) of the
        // first write to the log that failed, as soon as it failed (the log ends with what it
        // took before); else nothing, at the build's end, before `ended`.
        std::function<void(std::optional<int>)> logWritten;
    };

    BuildRun(BuildPlaces places, Events events);
    BuildRun(const BuildRun&) = delete;
    BuildRun& operator=(const BuildRun&) = delete;

    // Where a terminal's run echoes the output lines, a batch of whole lines at a time; none for
    // the window. A run that echoes asks its script for untranslated messages.
    void setEcho(std::function<void(std::string_view)> echo) { echo_ = std::move(echo); }

    const BuildState& state() const { return state_; }
    // The shipped sources' version, read at start and again where it may have changed: when the
    // state is updated, when a build starts and when it ends.
    const std::string& version() const { return version_; }
    // Why the last request to build was refused (another build or a game holds the working
    // copy), which left the state as it was; nothing once a build has started or since
    // `forgetRefusal`.
    const std::optional<Message>& refusal() const { return refusal_; }
    void forgetRefusal();

    // The state as the built executable and the stamp tell it, unless a build runs: built only
    // when the stamp names this version and `gameDigest`, the digest of the game checked now
    // (empty: nothing is known of the game).
    void updateState(const std::string& gameDigest);

    // Starts a build of the game at `gamePath` unless one runs. `gameDigest` gives the digest of
    // the game checked now; a build whose stamp has changed by its end (another game, other
    // sources) ends outdated. When another build or a game holds the working copy, the build does
    // not start, nothing else changes and `refusal` says why.
    void start(const std::string& gamePath, std::function<std::string()> gameDigest);
    // Ends the running build's processes: SIGTERM to the script and everything it started now,
    // SIGKILL to whatever is left of them after the grace period. The build ends stopped, without
    // a stamp. Nothing happens without a running build. A build whose guard is told to end by
    // anyone else (SIGTERM, SIGINT, SIGHUP) ends stopped too, naming the signal; one whose guard
    // is killed ends failed, saying so also in the log.
    void stop();

    bool running() const { return running_; }
    // While a build runs: whether it was asked to stop, and when it started.
    bool stopRequested() const { return stopped_; }
    std::chrono::steady_clock::time_point startedAt() const { return startedAt_; }
    // The last build's step and progress (none: not known), and its shown log.
    const Message& step() const { return step_; }
    std::optional<double> progress() const { return progress_; }
    const std::string& log() const { return log_; }
    // Whether a process of the last build is still alive (also after the script has ended).
    bool processesRemain() const;

  private:
    // The window's tests put a model's build into states that need a running build.
    friend class ModelTestAccess;

    // The output reader's share of one run.
    struct Reading;

    template <typename Value> void publish(Value& field, Value value) {
        publishChange(field, std::move(value), events_.announce);
    }
    void refreshVersion();
    // What a build made now is stamped with.
    BuildStamp stampNow();
    void startScript(const std::string& gamePath, std::shared_ptr<FolderLock> lock);
    void take(std::string_view line);
    void end(BuildState state);
    void finish(const ExitStatus& guardEnd);
    // The line that says that the build's guard was killed (other than by the run's own stop or a
    // request to end), when it was.
    std::optional<Message> guardKilled(const ExitStatus& guardEnd) const;
    // Ends what is left of the build's process group: SIGTERM now (unless the run was stopped,
    // which asked the guard), SIGKILL after the grace period unless another build has started.
    void endLeftovers();

    BuildPlaces places_;
    Events events_;
    std::function<void(std::string_view)> echo_;
    std::function<std::string()> gameDigest_;

    BuildState state_ = BuildState::notBuilt();
    std::string version_;
    std::optional<Message> refusal_;
    bool running_ = false;
    std::optional<pid_t> group_; // the last build's guard, leading its process group
    int number_ = 0;             // tells a stop's late kill whether its build still runs
    bool stopped_ = false;
    BuildStamp startStamp_; // what the running build started from
    std::chrono::steady_clock::time_point startedAt_;
    Message step_;
    std::optional<double> progress_;
    std::string log_;
    std::size_t logCharacters_ = 0;
    std::optional<std::string> lastError_; // the message of the running build's last ERROR line
    WeakSelf<BuildRun> self_{this};
};
