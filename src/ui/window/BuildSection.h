#pragma once

#include <QWidget>

#include <functional>

class BuildLogView;
class ClampedText;
class Model;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QPushButton;
class QToolButton;
class ReasonNote;
class StatusLabel;

// The "Build" panel: the build's state, the button that starts a build, why the last request to
// build was refused, the whole text of a failure or refusal behind a details disclosure (the
// state shows at most three lines), the progress of a running build with the time it has taken
// and a button that stops it, and the build log behind a disclosure that the window keeps open
// or closed: this launcher's build's, or else the last build's as its file holds it.
class BuildSection : public QWidget {
  public:
    // `toggleLog` is called when the user opens or closes the build log.
    BuildSection(Model& model, std::function<void()> toggleLog, QWidget* parent = nullptr);

    void refresh(bool showLog);

    StatusLabel* status() const { return status_; }
    ClampedText* refusalView() const { return refusal_; }
    QToolButton* detailsDisclosure() const { return detailsDisclosure_; }
    QPlainTextEdit* detailsView() const { return details_; }
    QPushButton* buildButton() const { return build_; }
    // Why the build button cannot be used, shown while a controller drives the window.
    ReasonNote* buildReason() const { return buildReason_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* elapsedTime() const { return elapsed_; }
    QPushButton* stopButton() const { return stop_; }
    QToolButton* logDisclosure() const { return disclosure_; }
    BuildLogView* logView() const { return log_; }
    // Above the log while it shows an earlier build's (none has run in this launcher): whose it
    // is and when it was written.
    QLabel* earlierLogCaption() const { return earlierLogCaption_; }

  private:
    void showElapsedTime();
    void showDetails(bool open);
    void showLog();

    Model& model_;
    StatusLabel* status_;
    QPushButton* build_;
    ReasonNote* buildReason_;
    ClampedText* refusal_;
    QToolButton* detailsDisclosure_;
    QPlainTextEdit* details_;
    bool detailsOpen_ = false;
    QProgressBar* progress_;
    QLabel* elapsed_;
    QPushButton* stop_;
    QTimer* clock_;
    QToolButton* disclosure_;
    QLabel* earlierLogCaption_;
    BuildLogView* log_;
};
