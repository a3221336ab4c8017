#pragma once

#include "launch/LaunchEnvironment.h"
#include "platform/Descriptor.h"
#include "platform/FolderLock.h"
#include "platform/Message.h"
#include "platform/Published.h"
#include "platform/WeakSelf.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// Where a game start reads and writes.
struct PlayPlaces {
    std::string workingCopy;     // the game's holder keeps a shared lock on it while the game runs
    std::string builtExecutable; // the game the build made
};

// The recompiled game, started from the launcher: whether it runs and how it last ended. The
// game runs in a session of its own and holds nothing of the launcher's but its standard input:
// neither the launcher's end nor a terminal's interrupt reaches it, and the launcher never stops
// it. Main thread only: its exit comes back there and finds the play gone once it has ended.
//
// Its holder stands for the game. Should the holder be killed while the game runs, the play says
// that it no longer follows the game, stays running until the game has ended, keeping builds out
// meanwhile, and then says that how it ended is not known.
class GamePlay {
  public:
    struct Events {
        // After every change of what the play publishes (running, last exit), once it is stored.
        std::function<void()> announce;
        // A fresh game log for both the game's streams; nothing open for none.
        std::function<Descriptor()> openLog;
        // The game started here has ended.
        std::function<void()> ended;
    };

    GamePlay(PlayPlaces places, Events events);
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    bool running() const { return running_; }
    // How the game last ended when not cleanly, or why it could not start; nothing after a clean
    // exit and while it runs.
    const std::optional<Message>& lastExit() const { return lastExit_; }

    // Starts the built game through its holder (launch/GameHolder.h), with the environment
    // `options` make, unless it runs. A game that could not start leaves the reason in `lastExit`.
    void start(const LaunchOptions& options);

    // The game's environment: the launcher's own with what `options` ask for.
    static EnvironmentMap environment(const LaunchOptions& options);

  private:
    // The window's tests put a model's game into states that need a running game.
    friend class ModelTestAccess;

    template <typename Value> void publish(Value& field, Value value) {
        publishChange(field, std::move(value), events_.announce);
    }

    // The game started here has ended, as `exit` tells.
    void ended(std::optional<Message> exit);

    PlayPlaces places_;
    Events events_;
    // This launcher's share of the working copy's lock while the game runs.
    std::unique_ptr<FolderLock> held_;
    bool running_ = false;
    std::optional<Message> lastExit_;
    WeakSelf<GamePlay> self_{this};
};
