/*
 * Holds the launcher's state and ties the game check, the build run and the game play together
 * through their event callbacks. Each callback's announce runs every registered observer. The
 * constructor starts either a library search or a check of the saved game. The end of a check
 * refreshes the build state, and the ends of checks, builds and plays all follow the pending play
 * request again. The compiler probe and the library search run on their own threads and post their
 * results back through WeakSelf. Log and settings problems go to standard error only when the
 * message changes.
 */
#include "core/Model.h"

#include "core/DesktopServices.h"
#include "core/Messages.h"
#include "core/SettingKeys.h"
#include "launch/PlayMessages.h"
#include "pipeline/BuildMessages.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/Os.h"
#include "platform/Paths.h"
#include "steam/SteamShortcutOperation.h"

#include <cerrno>
#include <thread>
#include <unistd.h>

namespace {

// A line for whoever reads the launcher's standard error (a terminal, the desktop's journal).
void sayOnStandardError(const std::string& text) {
    const std::string line = text + "\n";
    writeAll(STDERR_FILENO, line.data(), line.size());
}

} // namespace

Model::Model(Places places)
    : places_(std::move(places)), settings_(places_.settingsFile),
      gameCheck_(
          GamePlaces{.steamRoots = places_.steamRoots,
                     .homeFolder = places_.home,
                     .expectedDigestFile = joinPath(places_.shippedTree, expectedDigestFileRel),
                     .digestCache = places_.digestCache},
          gameEvents()),
      buildRun_(buildPlaces(), buildEvents()),
      gamePlay_(PlayPlaces{.workingCopy = places_.workingCopy, .builtExecutable = builtExe()},
                playEvents()) {
    // A saved path that is empty or no longer exists starts a library search; takeLibraryScan then
    // keeps that path unless the scan finds a game.
    gameCheck_.setPath(settings_.read(settingKeys::gamePath));
    if (gameCheck_.path().empty() || !pathExists(gameCheck_.path())) {
        lookForTheGame();
    } else {
        checkGame();
    }
}

Model::~Model() {
    // The check and the search are short (the search gives up on libraries that do not answer);
    // they must not hand their results on while the application goes.
    for (std::thread* work : {&toolsCheck_, &gameSearch_}) {
        if (work->joinable()) {
            work->join();
        }
    }
}

int Model::observe(std::function<void()> observer) {
    // Ids count up from nextObserverId_ and are never reused, so stopObserving with a stale id
    // removes nothing else.
    observers_.emplace(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void Model::stopObserving(int id) {
    observers_.erase(id);
}

void Model::announce() {
    for (const auto& [id, observer] : observers_) {
        observer();
    }
}

void Model::playWhenReady(bool endWithTheGame) {
    playRequest_.ask(endWithTheGame);
    followPlayRequest();
}

void Model::followPlayRequest() {
    // The request waits while either the check or a build could still change whether playing is
    // possible; the third fact is that lastExit holds nothing.
    const bool deciding =
        gameState() == GameState::checking || build().is(BuildState::Kind::building);
    switch (playRequest_.next({deciding, running(), !lastExit()})) {
    case PlayRequest::Step::wait:
        break;
    case PlayRequest::Step::play:
        play();
        // The request learns whether the game is now running, since play() does nothing when
        // canPlay refuses.
        playRequest_.started(running());
        break;
    case PlayRequest::Step::endLauncher:
        publish(playedAsAsked_, true);
        break;
    }
}

void Model::setToolsInstalled(bool installed) {
    publish(toolsInstalled_, installed);
}

void Model::checkTools() {
    if (toolsCheckRunning_) {
        return;
    }
    // Assigning a new thread to a joinable std::thread would end the program, so the finished one
    // is joined first.
    if (toolsCheck_.joinable()) {
        toolsCheck_.join(); // the last check has handed its result on; its thread ends
    }
    publish(toolsCheckRunning_, true);
    // os::compilerInstalled() runs in the posted lambda's capture on the new thread, so the probe
    // blocks only that thread and just its result is posted.
    toolsCheck_ = std::thread([model = self_.ref()] {
        // The build compiles with the system's compiler.
        WeakSelf<Model>::post(model, [installed = os::compilerInstalled()](Model& self) {
            self.publish(self.toolsCheckRunning_, false);
            self.setToolsInstalled(installed);
        });
    });
}

GameCheck::Events Model::gameEvents() {
    return {.announce = [this] { announce(); },
            .checked =
                [this] {
                    // The build state is refreshed before the play request is followed, so a
                    // waiting request sees whether the build fits this copy.
                    updateBuildState();
                    followPlayRequest();
                }};
}

void Model::checkGame() {
    // The path is saved before the check, so the next start looks at the same copy.
    changeSetting(settingKeys::gamePath, gameCheck_.path());
    gameCheck_.check();
    // While the game is checked nothing is known of it: a build made from the copy checked before
    // is not ready for this one meanwhile.
    if (gameCheck_.state() == GameState::checking && build().is(BuildState::Kind::built)) {
        updateBuildState();
    }
}

void Model::lookForTheGame() {
    publish(gameSearchRunning_, true);
    gameSearch_ =
        std::thread([model = self_.ref(), roots = places_.steamRoots, from = gameCheck_.path()] {
            WeakSelf<Model>::post(model, [scan = GameCheck::find(roots), from](Model& self) {
                self.takeLibraryScan(scan, from);
            });
        });
}

void Model::takeLibraryScan(const LibraryScan& scan, const std::string& searchedFrom) {
    for (const std::string& library : scan.unanswered) {
        sayOnStandardError("A Steam library did not answer in time and was left out: " + library);
    }
    publish(gameSearchRunning_, false);
    // A game chosen meanwhile stands; a saved path that is gone may be on a drive that is not
    // plugged in: only a game the scan actually finds replaces it, so that the game is there
    // again once the drive is back.
    if (gameCheck_.path() != searchedFrom) {
        return;
    }
    if (scan.game) {
        gameCheck_.setPath(*scan.game);
    }
    // Checked even when the scan found nothing, so the kept path is checked and its state
    // reported.
    checkGame();
}

void Model::chooseGame() {
    // A headless run has no desktop, so choosing a game does nothing there.
    if (desktop_ == nullptr) {
        return;
    }
    const auto chooseFolder = [this](const Message& prompt, const std::string& start) {
        return desktop_->chooseFolder(prompt, start);
    };
    if (gameCheck_.choose(chooseFolder)) {
        checkGame();
    }
}

void Model::noteSettingsWrite(const std::optional<Failure>& error) {
    std::optional<Message> problem;
    if (error) {
        problem = messages::settingsFailed(error->message);
    }
    // An unchanged problem, or a success after a success, publishes and prints nothing, so two
    // failures with the same reason print once.
    if (problem == settingsProblem_) {
        return;
    }
    if (problem) {
        sayOnStandardError(english(*problem));
    }
    publish(settingsProblem_, std::move(problem));
}

BuildPlaces Model::buildPlaces() const {
    return {.supportDir = places_.supportDir,
            .shippedTree = places_.shippedTree,
            .workingCopy = places_.workingCopy,
            .buildScript = joinPath(places_.workingCopy, buildScriptRel),
            .builtExecutable = builtExe(),
            .stampFile = stampPath()};
}

SteamPlaces Model::steamPlaces() const {
    return {.launcher = {.launcherPath = places_.launcherExecutable,
                         .homeFolder = places_.home,
                         .artworkFolder = joinPath(places_.shippedTree, steamArtworkRel)},
            .dataHome = places_.dataHome,
            .steamRoots = places_.steamRoots};
}

void Model::addToSteam() {
    publish(steamShortcut_, addShortcutToSteam(steamPlaces(), gameCheck_.path()));
}

void Model::removeFromSteam() {
    publish(steamShortcut_, removeShortcutsFromSteam(steamPlaces()));
}

BuildRun::Events Model::buildEvents() {
    // A build's end follows the play request, so a play waiting on the build starts then; both
    // logs open through openFreshLog.
    return {.announce = [this] { announce(); },
            .ended = [this] { followPlayRequest(); },
            .openLog = [this] { return openFreshLog(buildLogFile(), messages::buildLogFailed); },
            .logWritten = [this](std::optional<int> error) { noteBuildLogWritten(error); }};
}

GamePlay::Events Model::playEvents() {
    return {.announce = [this] { announce(); },
            .openLog = [this] { return openFreshLog(gameLog(), messages::gameLogFailed); },
            .ended =
                [this] {
                    // A build refused while the game ran may start now.
                    buildRun_.forgetRefusal();
                    followPlayRequest();
                }};
}

LaunchOptions Model::launchOptions() const {
    // Read from the settings on every call, so a changed setting applies to the next start and to
    // environment().
    LaunchOptions options;
    options.gamePath = gameCheck_.path();
    options.renderer = settings_.read(settingKeys::renderer);
    options.screen = settings_.read(settingKeys::screen);
    options.fillScreen = settings_.read(settingKeys::fillScreen);
    options.upscaler = settings_.read(settingKeys::upscaler);
    options.noVsync = settings_.read(settingKeys::noVsync);
    options.testProfile = settings_.read(settingKeys::testProfile);
    options.extraEnv = settings_.read(settingKeys::extraEnv);
    return options;
}

std::map<std::string, std::string> Model::environment() const {
    return GamePlay::environment(launchOptions());
}

void Model::play() {
    if (canPlay()) {
        gamePlay_.start(launchOptions());
    }
}

void Model::startBuild() {
    if (canStartBuild()) {
        // The build gets a function that reads the check's digest when called, not a copy taken
        // now.
        buildRun_.start(gameCheck_.path(), [this] { return gameCheck_.digest(); });
    }
}

void Model::stopBuild() {
    buildRun_.stop();
}

Descriptor Model::openFreshLog(const std::string& path, Message (*failure)(std::string)) {
    // The log folder is created first. Any failure there, or in creating the file, is reported
    // through `failure`, and an invalid Descriptor is returned.
    std::optional<Failure> error = createFolders(places_.logDir);
    Descriptor fd;
    if (!error) {
        fd = createFreshFile(path);
        if (!fd.valid()) {
            // errno is read straight after createFreshFile, before another call can change it.
            error = systemFailure(errno, path);
        }
    }
    if (!error) {
        // A successful open clears only a problem of opening, so a log cut short on an earlier
        // write keeps showing.
        if (logProblem_ && logFault_ == LogFault::notOpened) {
            publish(logProblem_, std::nullopt);
        }
        return fd;
    }
    noteLogProblem(failure(error->message), LogFault::notOpened);
    return Descriptor();
}

void Model::noteBuildLogWritten(std::optional<int> error) {
    if (error) {
        noteLogProblem(messages::buildLogFailed(systemFailure(*error, buildLogFile()).message),
                       LogFault::cutShort);
    } else {
        // A complete write clears any log problem, whichever its kind.
        publish(logProblem_, std::nullopt);
    }
}

void Model::noteLogProblem(Message problem, LogFault fault) {
    // The fault is recorded even when the message is unchanged, so a later open can tell which
    // kind stands.
    logFault_ = fault;
    if (logProblem_ == problem) {
        return;
    }
    sayOnStandardError(english(problem));
    publish(logProblem_, std::move(problem));
}

namespace {

// Whether `rule` allows; when not, its reason goes where the caller asked for it.
bool allows(const std::optional<Message>& reason, Message* whyNot) {
    if (reason && whyNot != nullptr) {
        *whyNot = *reason;
    }
    return !reason;
}

} // namespace

RuleFacts Model::ruleFacts() const {
    return {.game = gameState(),
            .toolsInstalled = toolsInstalled_,
            .build = build(),
            .gameRunning = running()};
}

// Each rule judges the snapshot that ruleFacts takes at the call.
bool Model::canStartBuild(Message* whyNot) const {
    return allows(whyNoBuild(ruleFacts()), whyNot);
}

bool Model::canPlay(Message* whyNot) const {
    return allows(whyNoPlay(ruleFacts()), whyNot);
}

bool Model::canAddToSteam(Message* whyNot) const {
    return allows(whyNoSteamShortcut(ruleFacts()), whyNot);
}

bool Model::canShowGameLog(Message* whyNot) const {
    // Depends only on game.log existing in the log folder, not on the game's or the build's state.
    return allows(whyNoGameLog(pathExists(gameLog())), whyNot);
}

void Model::reveal(const std::string& path) {
    if (desktop_ != nullptr) {
        desktop_->showInFileViewer(path);
    }
}

std::string Model::stampPath() const {
    return joinPath(places_.supportDir, "build.stamp");
}

std::string Model::builtExe() const {
    return joinPath(joinPath(places_.workingCopy, builtAppRel), builtExecutableRel);
}

std::string Model::gameLog() const {
    return joinPath(places_.logDir, "game.log");
}

std::string Model::buildLogFile() const {
    return joinPath(places_.logDir, "build.log");
}

const std::optional<EarlierBuildLog>& Model::lastBuildLog() const {
    const std::string file = buildLogFile();
    const auto identity = fileIdentityAt(file);
    // Reread only when the file's identity changes, as when a new build replaces the log, so
    // repeated calls cost one identity lookup; a missing file gives nothing.
    if (identity != lastBuildLogRead_) {
        lastBuildLogRead_ = identity;
        lastBuildLog_ = identity ? readEarlierBuildLog(file) : std::nullopt;
    }
    return lastBuildLog_;
}
