#pragma once

#include "game/GameState.h"
#include "game/LibraryScan.h"
#include "platform/Message.h"
#include "platform/Published.h"
#include "platform/WeakSelf.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct FileDigest;

// Where the game check looks.
struct GamePlaces {
    std::vector<std::string> steamRoots; // searched in this order
    std::string homeFolder;              // where a choice starts when no Steam has a games folder
    std::string expectedDigestFile;      // the shipped tree's digest of the supported release
    std::string digestCache;             // the digests of executables hashed before
};

// The user's copy of the game: where it is (its bundle's Contents folder), whether it is the
// supported release, and its digest. Main thread only: a hashing's verdict comes back there and
// finds the check gone once it has ended.
class GameCheck {
  public:
    struct Events {
        // After every change of what the check publishes (path, state, read error), once it is
        // stored.
        std::function<void()> announce;
        // A check has its verdict: the state is no longer `checking`.
        std::function<void()> checked;
    };
    // Asks the user for a folder, with a prompt, starting in a folder; nothing when cancelled.
    using FolderChooser =
        std::function<std::optional<std::string>(const Message& prompt, const std::string& start)>;

    GameCheck(GamePlaces places, Events events);
    GameCheck(const GameCheck&) = delete;
    GameCheck& operator=(const GameCheck&) = delete;

    const std::string& path() const { return path_; }
    GameState state() const { return state_; }
    // Why the game could not be read, while `state` is unreadable.
    const std::string& readError() const { return readError_; }
    // The executable's digest as the last check found it; empty while nothing is known of it:
    // while it is checked, and when it is missing or could not be read.
    const std::string& digest() const { return digest_; }

    // Makes `path` the game's folder, unchecked.
    void setPath(std::string path);
    // Checks the game at `path`: missing at once when its executable is not there; else its
    // digest, from the digest cache at once when the executable is unchanged since it was hashed
    // on a file system that keeps change times itself (platform/FileIdentity.h), otherwise from
    // a hashing on a thread of its own, meanwhile `checking`.
    void check();
    // Asks for the game's bundle, starting beside the current game, else in the games folder of
    // the first Steam root that has one, else in the home folder. True when one was chosen: its
    // Contents folder is then the path, unchecked.
    bool choose(const FolderChooser& chooseFolder);

    // The game's folder in the first of `roots`, each followed by the libraries its list names,
    // that holds the game's executable, within the scan's patience (game/LibraryScan.h). Call it
    // beside the main thread: a library's drive may take long to answer.
    static LibraryScan find(const std::vector<std::string>& roots);

  private:
    // The window's tests put a model's game into states that need a slow check.
    friend class ModelTestAccess;

    template <typename Value> void publish(Value& field, Value value) {
        publishChange(field, std::move(value), events_.announce);
    }
    std::string expectedDigest() const;
    void finishHashing(const std::string& checkedPath, const FileDigest& result,
                       const std::string& expected);

    GamePlaces places_;
    Events events_;
    std::string path_;
    GameState state_ = GameState::checking;
    std::string readError_;
    std::string digest_;
    WeakSelf<GameCheck> self_{this};
};
