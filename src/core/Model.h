#pragma once

#include "core/Places.h"
#include "core/Rules.h"
#include "core/States.h"
#include "game/GameCheck.h"
#include "launch/GamePlay.h"
#include "launch/PlayRequest.h"
#include "pipeline/BuildLog.h"
#include "pipeline/BuildRun.h"
#include "platform/Descriptor.h"
#include "platform/FileIdentity.h"
#include "platform/Published.h"
#include "platform/Settings.h"
#include "steam/SteamShortcutOutcome.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

class DesktopServices;
struct SteamPlaces;

// The launcher's single state object: where the game is and whether it is supported, the build's
// state and output, whether the game runs, and the user's settings. It offers every operation of
// the launcher. Main thread only: work elsewhere receives copies and hands results back through
// jobs posted to the main thread, which re-check that the model still exists.
//
// Every change of a published property is announced to the observers once it is stored; an
// assignment of the same value is not. Observers may read the model inside the announcement.
class Model {
  public:
    // A model of the launcher at `places`: the process's own (placesOfThisProcess), or a test's.
    explicit Model(Places places);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Observation. Returns an id for `stopObserving`.
    int observe(std::function<void()> observer);
    void stopObserving(int id);

    // Published state.
    const std::string& gamePath() const { return gameCheck_.path(); }
    GameState gameState() const { return gameCheck_.state(); }
    // Why the game could not be read, while `gameState` is unreadable.
    const std::string& gameReadError() const { return gameCheck_.readError(); }
    // Whether the Steam libraries are being searched for the game (at start, without a saved
    // game that is there); the game is `checking` meanwhile.
    bool gameSearchRunning() const { return gameSearchRunning_; }
    const BuildState& build() const { return buildRun_.state(); }
    // Why the last request to build was refused (another build runs, the game runs), which left
    // `build` as it was; nothing once a build has started or a game started here has ended.
    const std::optional<Message>& buildRefusal() const { return buildRun_.refusal(); }
    const Message& step() const { return buildRun_.step(); }
    std::optional<double> progress() const { return buildRun_.progress(); }
    const std::string& buildLog() const { return buildRun_.log(); }
    // The log of the last build as its file holds it, for a window opened after a build that ran
    // before it (in this launcher or in another); read again only when the file has changed.
    const std::optional<EarlierBuildLog>& lastBuildLog() const;
    bool toolsInstalled() const { return toolsInstalled_; }
    void setToolsInstalled(bool installed);
    // Runs the C compiler check beside the main thread; `toolsInstalled` follows when it is done.
    // Only the window asks for it: a headless build needs no answer before it starts.
    void checkTools();
    bool toolsCheckRunning() const { return toolsCheckRunning_; }
    bool running() const { return gamePlay_.running(); }
    const std::optional<Message>& lastExit() const { return gamePlay_.lastExit(); }
    // Why the last log file could not be written, or a build log was cut short (the build went
    // on, the game played without it); nothing once a log could be written again: opened, after
    // one that could not be; written whole, after one cut short (opening one takes no room on a
    // full disk).
    const std::optional<Message>& logProblem() const { return logProblem_; }
    // Why the last write of the settings failed; nothing once one succeeds again.
    const std::optional<Message>& settingsProblem() const { return settingsProblem_; }

    // The user's settings (keys in core/SettingKeys.h).
    const SettingsStore& settings() const { return settings_; }
    // Stores a setting at once and announces the change like every other. A write that fails is
    // told in `settingsProblem`, and once on standard error, until one succeeds again
    // (SettingsStore::write).
    template <typename Setting, typename Value>
    void changeSetting(const Setting& setting, const Value& value) {
        announce();
        noteSettingsWrite(settings_.write(setting, value));
    }

    // Where the window's desktop services come from; none in a headless run.
    void setDesktopServices(DesktopServices* services) { desktop_ = services; }
    // Where a headless run echoes the build's output lines, a batch of whole lines at a time. A
    // model with a line echo serves a terminal: the build's script speaks English to it.
    void setLineEcho(std::function<void(std::string_view)> echo) {
        buildRun_.setEcho(std::move(echo));
    }

    // Game verification (game/GameCheck.h): saves the game's path and checks the game there.
    void checkGame();
    // Asks the window for the game's bundle and checks the one chosen; nothing in a headless run.
    void chooseGame();

    // Build.
    // The shipped sources' version, read at start and again where it may have changed: when the
    // build state is updated, when a build starts and when it ends.
    const std::string& version() const { return buildRun_.version(); }
    // The build state as the built executable and the stamp tell it: built only when the stamp
    // names this version and the digest the game's check found; never while nothing is known of
    // the game (it is checked, missing or could not be read).
    void updateBuildState() { buildRun_.updateState(gameCheck_.digest()); }
    // Whether the user may start a build now: the game is ok, a C compiler is installed, no build
    // runs and the game does not run. When not, `whyNot` (if given) receives the reason.
    bool canStartBuild(Message* whyNot = nullptr) const;
    // Starts a build when `canStartBuild` allows it.
    void startBuild();
    // Ends the running build's processes: SIGTERM to the script and everything it started now,
    // SIGKILL to whatever is left of them after the grace period (pipeline/BuildGuard.h). The
    // build ends stopped, without a stamp. Nothing happens without a running build.
    void stopBuild();
    // Whether a process of the last build is still alive (also after the script has ended).
    bool buildProcessesRemain() const { return buildRun_.processesRemain(); }
    // While a build runs: whether it was asked to stop, and when it started.
    bool buildStopRequested() const { return buildRun_.stopRequested(); }
    std::chrono::steady_clock::time_point buildStartedAt() const { return buildRun_.startedAt(); }

    // Launch.
    std::map<std::string, std::string> environment() const;
    // Whether the user may start the game now: it is built and does not run. When not, `whyNot`
    // (if given) receives the reason.
    bool canPlay(Message* whyNot = nullptr) const;
    // Starts the game when `canPlay` allows it.
    void play();
    // Plays the game as soon as the model can tell whether it may: at once, or once the game's
    // check or a build has ended (PlayRequest). `endWithTheGame`: whoever asked ends the launcher
    // once that game has ended cleanly (`playedAsAsked`).
    void playWhenReady(bool endWithTheGame);
    // The game played by `playWhenReady(true)` has ended cleanly.
    bool playedAsAsked() const { return playedAsAsked_; }
    void reveal(const std::string& path);

    // Whether the game log can be shown: the game has written one (here or in another launcher).
    // When not, `whyNot` (if given) receives the reason.
    bool canShowGameLog(Message* whyNot = nullptr) const;

    // Steam. Adds the shortcut that starts the launcher to every account of the Steam whose
    // libraries hold the game (the first Steam with an account when none does), or removes the
    // launcher's shortcuts from every Steam; `steamShortcut` is then what it came to.
    void addToSteam();
    void removeFromSteam();
    const std::optional<SteamShortcutOutcome>& steamShortcut() const { return steamShortcut_; }
    // Whether the window offers to add the shortcut: once the game is built, so that the shortcut
    // starts a game that plays. A headless run adds it whenever it is asked to. When not,
    // `whyNot` (if given) receives the reason.
    bool canAddToSteam(Message* whyNot = nullptr) const;

    std::string stampPath() const;
    std::string builtExe() const;
    std::string gameLog() const;
    std::string buildLogFile() const;

  private:
    // The window's tests put the model into states that need a build or a running game.
    friend class ModelTestAccess;

    template <typename Field, typename Value> void publish(Field& field, Value&& value) {
        publishChange(field, std::forward<Value>(value), [this] { announce(); });
    }
    void announce();
    // Plays or ends as `playRequest_` says, once the game's check, a build or the game has
    // ended: what those change is all stored by then.
    void followPlayRequest();
    void noteSettingsWrite(const std::optional<Failure>& error);

    // Searches the Steam libraries beside the main thread; `takeLibraryScan` checks the game it
    // found, else the one at `searchedFrom`, unless another was chosen meanwhile.
    void lookForTheGame();
    void takeLibraryScan(const LibraryScan& scan, const std::string& searchedFrom);

    // What `logProblem` holds, which decides what ends it.
    enum class LogFault { notOpened, cutShort };

    // A fresh log file at `path`, the log folder made first; nothing open when it cannot be
    // written, which is told as the `failure` message (noteLogProblem).
    Descriptor openFreshLog(const std::string& path, Message (*failure)(std::string));
    // The build log's first failed write (`error`, an errno value), or nothing: it took all of
    // the build's output.
    void noteBuildLogWritten(std::optional<int> error);
    // Tells `problem` on standard error and in `logProblem`, unless it is told there already.
    void noteLogProblem(Message problem, LogFault fault);

    // What the rules (core/Rules.h) look at now.
    RuleFacts ruleFacts() const;
    GameCheck::Events gameEvents();
    BuildPlaces buildPlaces() const;
    SteamPlaces steamPlaces() const;
    GamePlay::Events playEvents();
    LaunchOptions launchOptions() const;
    BuildRun::Events buildEvents();

    const Places places_;
    std::map<int, std::function<void()>> observers_;
    int nextObserverId_ = 0;
    DesktopServices* desktop_ = nullptr;
    SettingsStore settings_;
    std::optional<Message> settingsProblem_;

    PlayRequest playRequest_;
    bool playedAsAsked_ = false;
    bool toolsInstalled_ = true;
    bool toolsCheckRunning_ = false;
    std::thread toolsCheck_;
    std::optional<Message> logProblem_;
    // The build log's file as `lastBuildLog` last read it, and what it held.
    mutable std::optional<FileIdentity> lastBuildLogRead_;
    mutable std::optional<EarlierBuildLog> lastBuildLog_;
    LogFault logFault_ = LogFault::notOpened;
    std::optional<SteamShortcutOutcome> steamShortcut_;
    bool gameSearchRunning_ = false;
    std::thread gameSearch_;
    GameCheck gameCheck_;
    BuildRun buildRun_;
    GamePlay gamePlay_;
    WeakSelf<Model> self_{this};
};
