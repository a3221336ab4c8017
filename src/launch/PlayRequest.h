#pragma once

// A request to play the game as soon as the launcher can tell whether it may: at once, or once
// the game's check or a build has ended. A start from the Steam shortcut asks for it, and may ask
// that the launcher end once that game has ended cleanly, so that Steam sees the game end; when
// the game cannot start, or ends otherwise, the launcher stays and shows why.
class PlayRequest {
  public:
    // What the launcher is doing now, as far as the request cares.
    struct Now {
        bool deciding = false;     // the game is being checked, or built
        bool running = false;      // the game runs
        bool endedCleanly = false; // the game's last end left no message
    };
    enum class Step { wait, play, endLauncher };

    void ask(bool endWithTheGame);
    // What to do now. After `play`, say whether the game `started`.
    Step next(const Now& now);
    void started(bool running);

  private:
    enum class Phase { idle, asked, playing };
    Phase phase_ = Phase::idle;
    bool endWithTheGame_ = false;
};
