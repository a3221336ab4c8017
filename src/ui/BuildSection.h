#pragma once

#include <QWidget>

#include <functional>

class BuildLogView;
class Model;
class QLabel;
class QProgressBar;
class QTimer;
class QPushButton;
class QToolButton;
class StatusLabel;

// The "Build" panel: the build's state, the button that starts a build, the progress of a running
// build with the time it has taken and a button that stops it, and the build log behind a
// disclosure that the window keeps open or closed.
class BuildSection : public QWidget {
  public:
    // `toggleLog` is called when the user opens or closes the build log.
    BuildSection(Model& model, std::function<void()> toggleLog, QWidget* parent = nullptr);

    void refresh(bool showLog);

    StatusLabel* status() const { return status_; }
    QPushButton* buildButton() const { return build_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* elapsedTime() const { return elapsed_; }
    QPushButton* stopButton() const { return stop_; }
    QToolButton* logDisclosure() const { return disclosure_; }
    BuildLogView* logView() const { return log_; }

  private:
    void showElapsedTime();

    Model& model_;
    StatusLabel* status_;
    QPushButton* build_;
    QProgressBar* progress_;
    QLabel* elapsed_;
    QPushButton* stop_;
    QTimer* clock_;
    QToolButton* disclosure_;
    BuildLogView* log_;
};
