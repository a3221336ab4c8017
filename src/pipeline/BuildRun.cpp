#include "pipeline/BuildRun.h"

#include "commandline/CommandLine.h"
#include "pipeline/BuildEnvironment.h"
#include "pipeline/BuildGuard.h"
#include "pipeline/BuildLog.h"
#include "pipeline/BuildMessages.h"
#include "pipeline/OutputProtocol.h"
#include "pipeline/OutputReader.h"
#include "pipeline/Staging.h"
#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Os.h"
#include "platform/ProcessTable.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

bool runs(const ProcessEntry& process, Option helper) {
    return process.command.find(std::string(" ") + optionWord(helper) + " ") != std::string::npos;
}

// Who keeps a build out of `folder`: a game's holder's game; else, of the processes that hold it
// open, the one with the lowest id, where a build holds it the first of the build's own (the
// script, what it started or left), not its guard or the launcher that started it.
std::optional<ProcessEntry> holderOf(const std::string& folder) {
    const std::vector<ProcessEntry> holders = os::processesHoldingOpen(folder);
    if (holders.empty()) {
        return std::nullopt;
    }
    for (const ProcessEntry& holder : holders) {
        if (runs(holder, Option::holdGame)) {
            for (const ProcessEntry& game : descendantsOf(holder.pid, os::listProcesses())) {
                if (game.parent == holder.pid) {
                    return game;
                }
            }
        }
    }
    const auto startedAGuard = [&](const ProcessEntry& process) {
        return std::any_of(holders.begin(), holders.end(), [&](const ProcessEntry& guard) {
            return guard.parent == process.pid && runs(guard, Option::guardBuild);
        });
    };
    const auto buildsOwn = std::find_if(holders.begin(), holders.end(), [&](const auto& process) {
        return !runs(process, Option::guardBuild) && !startedAGuard(process);
    });
    return buildsOwn != holders.end() ? *buildsOwn : holders.front();
}

// Why a build may not take `folder` now, naming the process that holds it where it is known.
Message refusalOf(const std::string& folder, Message (*plain)(std::string),
                  Message (*naming)(std::string, int, std::string)) {
    const auto holder = holderOf(folder);
    return holder ? naming(folder, holder->pid, holder->command) : plain(folder);
}

} // namespace

// The output reader's share of one run, from the script's first output to its end: it cuts the
// decoded output into lines for the run, echoes them, tells how the build log fared, and holds
// the build lock until the build has ended, also when the run is gone by then. The reader's
// handlers share it.
struct BuildRun::Reading {
    WeakSelf<BuildRun>::Ref run;
    std::shared_ptr<FolderLock> lock; // the build lock, held from staging to the build's end
    Descriptor log;                   // the build log, for what the run says at the end
    bool logWhole;                    // a log is open and every write to it succeeded so far
    LineSplitter lines;               // output not yet cut into lines

    // Hands each line `split` gives to the run, then echoes them all at once.
    template <typename Split> void handOn(Split&& split) {
        const auto self = run.lock();
        std::string echoed;
        split([&](std::string_view line) {
            if (!self) {
                return;
            }
            (**self).take(line);
            if ((**self).echo_) {
                echoed.append(line);
                echoed.push_back('\n');
            }
        });
        if (!echoed.empty()) {
            (**self).echo_(echoed);
        }
    }

    void receive(std::string_view text) {
        handOn([&](auto&& onLine) { lines.feed(text, onLine); });
    }

    void logFailed(int error) {
        logWhole = false;
        if (const auto self = run.lock()) {
            (**self).events_.logWritten(error);
        }
    }

    // The guard has ended and all its output has been received: what follows the last line end
    // is the last line. A guard that was killed could not say so itself: the run says it in the
    // log. The build lock goes with the reading; processes of the build that still run hold it
    // on (pipeline/BuildGuard.h).
    void end(const ExitStatus& status) {
        handOn([&](auto&& onLine) { lines.finish(onLine); });
        const auto self = run.lock();
        if (!self) {
            return;
        }
        if (const auto killed = (**self).guardKilled(status)) {
            const std::string said = english(*killed);
            handOn([&](auto&& onLine) { onLine(said); });
            const std::string line = said + "\n";
            if (logWhole && !writeAll(log.get(), line.data(), line.size())) {
                logFailed(errno);
            }
        }
        if (logWhole) {
            (**self).events_.logWritten(std::nullopt);
        }
        (**self).finish(status);
    }
};
BuildRun::BuildRun(BuildPlaces places, Events events)
    : places_(std::move(places)), events_(std::move(events)),
      version_(shippedSourcesVersion(places_.shippedTree)) {}

void BuildRun::refreshVersion() {
    publish(version_, shippedSourcesVersion(places_.shippedTree));
}

BuildStamp BuildRun::stampNow() {
    refreshVersion();
    return {version_, gameDigest_()};
}

void BuildRun::forgetRefusal() {
    publish(refusal_, std::optional<Message>{});
}

void BuildRun::updateState(const std::string& gameDigest) {
    if (running_) {
        return;
    }
    refreshVersion();
    if (!isRegularFile(places_.builtExecutable)) {
        publish(state_, BuildState::notBuilt());
    } else if (!gameDigest.empty() &&
               readBuildStamp(places_.stampFile) == BuildStamp{version_, gameDigest}) {
        publish(state_, BuildState::built());
    } else {
        publish(state_, BuildState::outdated());
    }
}

void BuildRun::start(const std::string& gamePath, std::function<std::string()> gameDigest) {
    if (running_) {
        return;
    }
    forgetRefusal();
    // One build at a time per support folder, from staging to the build's end: a second launcher
    // would stage over the running build. A refusal changes nothing: the last build stays as it
    // was, and so does Play.
    if (const auto error = createFolders(places_.supportDir)) {
        end(BuildState::failed(messages::copyFailed(Message::verbatim(error->message))));
        return;
    }
    auto lock = std::make_shared<FolderLock>(places_.supportDir);
    if (lock->outcome() == FolderLock::Outcome::taken) {
        publish(refusal_,
                std::optional<Message>(refusalOf(places_.supportDir, messages::buildRunning,
                                                 messages::buildRunningBy)));
        return;
    }
    // A game started from the working copy is held by a holder of a shared lock on it while it
    // runs, also one that outlived the launcher that started it: staging would pull its files
    // away.
    const FolderLock runningGames(places_.workingCopy);
    if (runningGames.outcome() == FolderLock::Outcome::taken) {
        publish(refusal_,
                std::optional<Message>(refusalOf(places_.workingCopy, messages::gameRunning,
                                                 messages::gameRunningAs)));
        return;
    }

    running_ = true;
    stopped_ = false;
    startedAt_ = std::chrono::steady_clock::now();
    publish(state_, BuildState::building());
    publish(step_, messages::preparing());
    publish(progress_, std::optional<double>{});
    publish(log_, std::string{});
    logCharacters_ = 0;
    lastError_.reset();
    gameDigest_ = std::move(gameDigest);
    startStamp_ = stampNow();
    ++number_;

    if (auto error = stageSourceTree(places_.shippedTree, places_.workingCopy)) {
        end(BuildState::failed(messages::copyFailed(std::move(*error))));
        return;
    }
    startScript(gamePath, std::move(lock));
}

void BuildRun::startScript(const std::string& gamePath, std::shared_ptr<FolderLock> lock) {
    Descriptor log = events_.openLog();

    OutputReader reader;
    ChildSpec script;
    // The script runs under a guard that sees everything the build starts, so that all of it
    // ends with the build.
    script.program = os::programToRestart();
    script.programName = os::executablePath(); // what process lists show of its command
    script.arguments = {optionWord(Option::guardBuild), "/bin/sh", places_.buildScript, gamePath};
    script.workingDirectory = places_.workingCopy;
    script.standardOutput = StreamTarget::to(reader.childOutput());
    script.standardError = StreamTarget::to(reader.childOutput());
    // The build can then be ended with everything it started. Outside the terminal's foreground
    // group a read from the terminal would stop it for good: it reads the null device instead.
    script.ownProcessGroup = true;
    script.standardInput = StreamTarget::discarded();
    // Everything the build starts holds the lock, so that whatever of the launcher's processes is
    // killed, no build stages over one of this build's processes while it lives.
    script.handedDescriptors = {lock->descriptor()};
    if (echo_) {
        script.environment = withUntranslatedMessages(inheritedEnvironment());
    }
    const StartedChild child =
        reader.failure() ? StartedChild{-1, reader.failure()} : startChild(script);
    if (!child.started()) {
        end(BuildState::failed(Message::verbatim(child.failure->message)));
        return;
    }

    group_ = child.pid;
    auto reading = std::make_shared<Reading>(
        Reading{self_.ref(), std::move(lock), log.duplicate(), log.valid(), {}});
    reader.follow(child.pid, std::move(log),
                  {[reading](const std::string& text) { reading->receive(text); },
                   [reading](ExitStatus status) { reading->end(status); },
                   [reading](int error) { reading->logFailed(error); }});
}

void BuildRun::take(std::string_view line) {
    const OutputLine meaning = interpretOutputLine(line);
    switch (meaning.kind) {
    case OutputLine::Kind::step:
        publish(step_, Message::verbatim(std::string(meaning.text)));
        publish(progress_, std::optional<double>{});
        break;
    case OutputLine::Kind::progress:
        if (meaning.fraction) {
            publish(progress_, meaning.fraction);
        }
        break;
    case OutputLine::Kind::error:
        lastError_ = std::string(meaning.text);
        break;
    case OutputLine::Kind::other:
        break;
    }
    events_.announce();
    appendToBuildLog(log_, logCharacters_, line);
}

std::optional<Message> BuildRun::guardKilled(const ExitStatus& status) const {
    if (!status.bySignal || stopped_ || endsABuild(status.number)) {
        return std::nullopt;
    }
    return messages::guardKilled(*group_, ::strsignal(status.number));
}

void BuildRun::finish(const ExitStatus& status) {
    if (stopped_) {
        end(BuildState::stopped(messages::buildStopped()));
    } else if (status.bySignal && endsABuild(status.number)) {
        // Told to end by someone else: the guard has said so in the log.
        end(BuildState::stopped(messages::buildStoppedBy(::strsignal(status.number))));
    } else if (const auto killed = guardKilled(status)) {
        // What is left of the build's process group goes too; what left it holds the lock on.
        endLeftovers();
        end(BuildState::failed(*killed));
    } else if (status.succeeded() && isRegularFile(places_.builtExecutable)) {
        // The stamp says what was built. A game chosen or sources updated meanwhile make the build
        // outdated at once. Without a stamp the next start would take the build for outdated.
        if (const auto error = writeBuildStamp(places_.stampFile, startStamp_)) {
            end(BuildState::failed(messages::stampFailed(error->message)));
        } else {
            end(startStamp_ == stampNow() ? BuildState::built() : BuildState::outdated());
        }
    } else {
        end(BuildState::failed(lastError_ ? Message::verbatim(*lastError_)
                                          : messages::buildFailed()));
    }
}

void BuildRun::end(BuildState state) {
    running_ = false;
    publish(state_, std::move(state));
    publish(progress_, std::optional<double>{});
    events_.ended();
}

void BuildRun::stop() {
    if (!running_ || !group_) {
        return;
    }
    publish(stopped_, true);
    // The build's guard asks every process of the build to end and kills what is left after the
    // grace period, whatever group or session it moved to.
    ::kill(*group_, SIGTERM);
    // Should the guard itself not end, its group goes all the same.
    endLeftovers();
}

void BuildRun::endLeftovers() {
    const pid_t guard = *group_;
    if (!stopped_) {
        signalGroup(guard, SIGTERM);
    }
    constexpr std::chrono::seconds guardsOwnEnd{2};
    self_.postAfter(buildStopGrace + guardsOwnEnd, [guard, number = number_](BuildRun& self) {
        if (self.number_ == number) {
            signalGroup(guard, SIGKILL);
        }
    });
}

bool BuildRun::processesRemain() const {
    return group_ && groupHasLiveMembers(*group_);
}
