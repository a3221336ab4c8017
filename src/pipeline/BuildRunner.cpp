#include "core/Locations.h"
#include "core/Model.h"
#include "pipeline/BuildEnvironment.h"
#include "pipeline/BuildLog.h"
#include "pipeline/BuildSession.h"
#include "pipeline/BuildStamp.h"
#include "pipeline/OutputProtocol.h"
#include "pipeline/OutputReader.h"
#include "platform/ChildProcess.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/Paths.h"
#include "platform/TrimAndCompare.h"

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr const char* defaultFailure = "The build failed (see the build log)";
constexpr const char* stoppedMessage = "The build was stopped";

} // namespace

void Model::startBuild() {
    if (gameState_ != GameState::ok) {
        return;
    }
    buildStopped_ = false;
    buildStartedAt_ = std::chrono::steady_clock::now();
    publish(build_, BuildState::building());
    publish(step_, std::string("Preparing"));
    publish(progress_, std::optional<double>{});
    publish(buildLog_, std::string{});
    buildLogCharacters_ = 0;

    // One build at a time per support folder, from staging to the build's end: a second launcher
    // would stage over the running build.
    if (const auto error = createFolders(locations::supportDir())) {
        publish(build_, BuildState::failed("Could not copy the sources: " + *error));
        return;
    }
    auto lock = std::make_shared<FolderLock>(locations::supportDir());
    if (lock->outcome() == FolderLock::Outcome::taken) {
        publish(build_,
                BuildState::failed("Another build is running in " + locations::supportDir() +
                                   "; try again once it has ended"));
        return;
    }
    // A game started from the working copy holds a shared lock on it while it runs, also one
    // that outlived the launcher that started it: staging would pull its files away.
    const FolderLock runningGames(locations::srcDir());
    if (runningGames.outcome() == FolderLock::Outcome::taken) {
        publish(build_, BuildState::failed("The game is running from " + locations::srcDir() +
                                           "; quit it, then build again"));
        return;
    }
    buildStartStamp_ = buildStamp(version(), gameHash_);
    ++buildNumber_;

    if (const auto error = installSources()) {
        publish(build_, BuildState::failed("Could not copy the sources: " + *error));
        return;
    }

    createFolders(locations::logDir());
    const std::string logPath = joinPath(locations::logDir(), "build.log");
    const int logFd = createFreshFile(logPath);

    OutputReader reader;
    ChildSpec script;
    script.program = "/bin/sh";
    script.arguments = {joinPath(locations::srcDir(), buildScriptRel), gamePath_};
    script.workingDirectory = locations::srcDir();
    script.standardOutput = StreamTarget::to(reader.childOutput());
    script.standardError = StreamTarget::to(reader.childOutput());
    // The build can then be ended with everything it started. Outside the terminal's foreground
    // group a read from the terminal would stop it for good: it reads the null device instead.
    script.ownProcessGroup = true;
    script.standardInput = StreamTarget::discarded();
    // Everything the build starts holds the lock, so that a launcher killed without a chance to
    // stop its build leaves the build protected until its last process has ended.
    script.handedDescriptor = lock->descriptor();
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
        publish(build_, BuildState::failed(stoppedMessage));
    } else if (exitedCleanly && isRegularFile(builtExe())) {
        // The stamp says what was built. A game chosen or sources updated meanwhile make the build
        // outdated at once.
        writeFileAtomically(stampURL(), buildStartStamp_);
        publish(build_, canonicallyEqual(buildStartStamp_, buildStamp(version(), gameHash_))
                            ? BuildState::built()
                            : BuildState::outdated());
    } else {
        publish(build_, BuildState::failed(pendingError.value_or(defaultFailure)));
    }
    publish(progress_, std::optional<double>{});
}
