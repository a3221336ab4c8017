#pragma once

#include <QWidget>

class ClampedText;
class LargeButton;
class Model;
class QPushButton;

// The window's last row: the game log, the last game failure, and the button that starts the
// game.
class BottomRow : public QWidget {
  public:
    explicit BottomRow(Model& model, QWidget* parent = nullptr);

    void refresh();

    QPushButton* gameLogButton() const { return gameLog_; }
    ClampedText* lastExitView() const { return lastExit_; }
    QPushButton* playButton() const;

  private:
    Model& model_;
    QPushButton* gameLog_;
    ClampedText* lastExit_;
    LargeButton* play_;
};
