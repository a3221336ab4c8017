#pragma once

#include <QWidget>

class ClampedText;
class LargeButton;
class Model;
class QPushButton;
class ReasonNote;

// The window's last row: the game log, the last game failure, and the button that starts the
// game; under it, while a controller drives the window, why either button cannot be used.
class BottomRow : public QWidget {
  public:
    explicit BottomRow(Model& model, QWidget* parent = nullptr);

    void refresh();

    QPushButton* gameLogButton() const { return gameLog_; }
    ClampedText* lastExitView() const { return lastExit_; }
    QPushButton* playButton() const;
    ReasonNote* gameLogReason() const { return gameLogReason_; }
    ReasonNote* playReason() const { return playReason_; }

  private:
    Model& model_;
    QPushButton* gameLog_;
    ClampedText* lastExit_;
    LargeButton* play_;
    ReasonNote* gameLogReason_;
    ReasonNote* playReason_;
};
