#pragma once

#include <QObject>

#include <functional>

class Model;

// What a start from the Steam shortcut asks: the game plays at once when the model's checks find
// it built and current, and the launcher started for it ends (`endLauncher`) once that game has
// ended cleanly, so that Steam sees the game end; otherwise the window stays and shows why (not
// built, outdated, the game missing, a failed start). Main thread only.
class PlayFromSteam : public QObject {
  public:
    PlayFromSteam(Model& model, std::function<void()> endLauncher);
    ~PlayFromSteam() override;
    PlayFromSteam(const PlayFromSteam&) = delete;
    PlayFromSteam& operator=(const PlayFromSteam&) = delete;

    // Plays as soon as the model can tell: at once, or when its game check (or its build) has
    // ended. `endWithTheGame`: the launcher was started for this, and ends after a clean end.
    void request(bool endWithTheGame);

  private:
    void look();

    Model& model_;
    std::function<void()> endLauncher_;
    int observer_;
    bool requested_ = false;
    bool endWithTheGame_ = false;
    bool playing_ = false;
};
