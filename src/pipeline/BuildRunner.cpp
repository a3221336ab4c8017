#include "core/Locations.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "launch/GameHolder.h"
#include "launch/HelperProcesses.h"
#include "pipeline/BuildEnvironment.h"
#include "pipeline/BuildGuard.h"
#include "pipeline/BuildLog.h"
#include "pipeline/BuildSession.h"
#include "pipeline/BuildStamp.h"
#include "pipeline/OutputProtocol.h"
#include "pipeline/OutputReader.h"
#include "platform/ChildProcess.h"
#include "platform/ComposedText.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Os.h"
#include "platform/Paths.h"
#include "platform/ProcessTable.h"
#include "platform/TrimAndCompare.h"

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Who keeps a build out of `folder`: of the processes that hold it open, the one with the lowest
// id (a launcher before the build it started), or, for a game's holder, the game.
std::optional<ProcessEntry> holderOf(const std::string& folder) {
    const std::vector<ProcessEntry> holders = os::processesHoldingOpen(folder);
    if (holders.empty()) {
        return std::nullopt;
    }
    const ProcessEntry& holder = holders.front();
    if (holder.command.find(std::string(" ") + gameHolderOption + " ") != std::string::npos) {
        for (const ProcessEntry& game : descendantsOf(holder.pid, os::listProcesses())) {
            if (game.parent == holder.pid) {
                return game;
            }
        }
    }
    return holder;
}

} // namespace

void Model::startBuild() {
    if (gameState_ != GameState::ok || build_.is(BuildState::Kind::building)) {
        return;
    }
    if (buildRefusal_) {
        publish(buildRefusal_, std::nullopt);
    }
    // One build at a time per support folder, from staging to the build's end: a second launcher
    // would stage over the running build. A refusal changes nothing: the last build stays as it
    // was, and so does Play.
    if (const auto error = createFolders(locations::supportDir())) {
        publish(build_, BuildState::failed(composeText(messages::copyFailed, {*error})));
        return;
    }
    auto lock = std::make_shared<FolderLock>(locations::supportDir());
    if (lock->outcome() == FolderLock::Outcome::taken) {
        const auto holder = holderOf(locations::supportDir());
        publish(buildRefusal_,
                holder ? composeText(messages::buildRunningBy,
                                     {locations::supportDir(), std::to_string(holder->pid),
                                      holder->command})
                       : composeText(messages::buildRunning, {locations::supportDir()}));
        return;
    }
    // A game started from the working copy is held by a holder of a shared lock on it while it
    // runs, also one that outlived the launcher that started it: staging would pull its files
    // away.
    const FolderLock runningGames(locations::srcDir());
    if (runningGames.outcome() == FolderLock::Outcome::taken) {
        const auto holder = holderOf(locations::srcDir());
        publish(buildRefusal_, holder ? composeText(messages::gameRunningAs,
                                                    {locations::srcDir(),
                                                     std::to_string(holder->pid), holder->command})
                                      : composeText(messages::gameRunning, {locations::srcDir()}));
        return;
    }

    buildStopped_ = false;
    buildStartedAt_ = std::chrono::steady_clock::now();
    publish(build_, BuildState::building());
    publish(step_, std::string("Preparing"));
    publish(progress_, std::optional<double>{});
    publish(buildLog_, std::string{});
    buildLogCharacters_ = 0;
    buildStartStamp_ = buildStamp(version(), gameHash_);
    ++buildNumber_;

    if (const auto error = installSources()) {
        publish(build_, BuildState::failed(composeText(messages::copyFailed, {*error})));
        return;
    }

    const int logFd =
        openFreshLog(joinPath(locations::logDir(), "build.log"), messages::buildLogFailed);

    OutputReader reader;
    ChildSpec script;
    // The script runs under a guard that sees everything the build starts, so that all of it
    // ends with the build.
    script.program = os::programToRestart();
    script.arguments = {buildGuardOption, "/bin/sh", joinPath(locations::srcDir(), buildScriptRel),
                        gamePath_};
    script.workingDirectory = locations::srcDir();
    script.standardOutput = StreamTarget::to(reader.childOutput());
    script.standardError = StreamTarget::to(reader.childOutput());
    // The build can then be ended with everything it started. Outside the terminal's foreground
    // group a read from the terminal would stop it for good: it reads the null device instead.
    script.ownProcessGroup = true;
    script.standardInput = StreamTarget::discarded();
    // Everything the build starts holds the lock, so that a launcher killed without a chance to
    // stop its build leaves the build protected while its script runs; the guard gives the lock
    // up when the script has ended, while it ends what the script left.
    script.handedDescriptors = {lock->descriptor()};
    if (headless) {
        script.environment = withUntranslatedMessages(inheritedEnvironment());
    }
    const StartedChild child =
        reader.error().empty() ? startChild(script) : StartedChild{-1, reader.error()};
    if (!child.started()) {
        if (logFd >= 0) {
            ::close(logFd);
        }
        publish(build_, BuildState::failed(child.error));
        return;
    }

    buildGroup_ = child.pid;
    // The handlers run as jobs on the main thread and find the model gone once it has ended.
    BuildSession::Handlers handlers;
    handlers.line = [model = weakRef()](std::string_view line,
                                        std::optional<std::string>& pendingError) {
        if (const auto self = model.lock()) {
            (**self).handle(line, pendingError);
        }
    };
    handlers.ended = [model = weakRef()](bool exitedCleanly,
                                         const std::optional<std::string>& pendingError) {
        if (const auto self = model.lock()) {
            (**self).finishBuild(exitedCleanly, pendingError);
        }
    };
    if (headless) {
        handlers.echo = lineEcho_;
    }
    auto session = std::make_shared<BuildSession>(std::move(lock), std::move(handlers));
    reader.follow(child.pid, logFd,
                  {[session](const std::string& text) { session->receive(text); },
                   [session](ExitStatus status) { session->end(status); }});
}

void Model::handle(std::string_view line, std::optional<std::string>& pendingError) {
    const OutputLine meaning = interpretOutputLine(line);
    switch (meaning.kind) {
    case OutputLine::Kind::step:
        publish(step_, std::string(meaning.text));
        publish(progress_, std::optional<double>{});
        break;
    case OutputLine::Kind::progress:
        if (meaning.fraction) {
            publish(progress_, meaning.fraction);
        }
        break;
    case OutputLine::Kind::error:
        pendingError = std::string(meaning.text);
        break;
    case OutputLine::Kind::other:
        break;
    }
    announce();
    appendToBuildLog(buildLog_, buildLogCharacters_, line);
}

void Model::finishBuild(bool exitedCleanly, const std::optional<std::string>& pendingError) {
    if (buildStopped_) {
        publish(build_, BuildState::failed(messages::buildStopped));
    } else if (exitedCleanly && isRegularFile(builtExe())) {
        // The stamp says what was built. A game chosen or sources updated meanwhile make the build
        // outdated at once. Without a stamp the next start would take the build for outdated.
        if (const FileError error = writeFileAtomically(stampURL(), buildStartStamp_)) {
            publish(build_, BuildState::failed(composeText(messages::stampFailed, {*error})));
        } else {
            publish(build_, canonicallyEqual(buildStartStamp_, buildStamp(version(), gameHash_))
                                ? BuildState::built()
                                : BuildState::outdated());
        }
    } else {
        publish(build_, BuildState::failed(pendingError.value_or(messages::buildFailed)));
    }
    publish(progress_, std::optional<double>{});
}
