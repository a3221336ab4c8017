#pragma once

#include <QWidget>

class ClampedText;
class Model;
class QPushButton;
class ReasonNote;
class Spinner;
class StatusLabel;

// The "Game" panel: whether the game was found and is the supported version, where it is, a
// button to choose it by hand, and "Add to Steam" with what it came to.
class GameSection : public QWidget {
  public:
    explicit GameSection(Model& model, QWidget* parent = nullptr);

    void refresh();

    Spinner* spinner() const { return spinner_; }
    StatusLabel* status() const { return status_; }
    QPushButton* chooseButton() const { return choose_; }
    ClampedText* pathLine() const { return path_; }
    QPushButton* addToSteamButton() const { return addToSteam_; }
    // Why "Add to Steam" cannot be used, shown while a controller drives the window.
    ReasonNote* addToSteamReason() const { return addToSteamReason_; }
    StatusLabel* steamOutcome() const { return steamOutcome_; }

  private:
    Model& model_;
    Spinner* spinner_;
    StatusLabel* status_;
    QPushButton* choose_;
    ClampedText* path_;
    QPushButton* addToSteam_;
    ReasonNote* addToSteamReason_;
    StatusLabel* steamOutcome_;
};
