#pragma once

#include "core/Places.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class DesktopBuildReport;
class LauncherWindow;
class Model;
class QWidget;
class WindowDesktopServices;

// The windowed run's application: it owns the one model of the launcher at the places it is given,
// created the first time it is needed, and the launcher's windows, which all show that model. Main
// thread only; needs a QApplication.
class LauncherApplication {
  public:
    explicit LauncherApplication(Places places);
    ~LauncherApplication();
    LauncherApplication(const LauncherApplication&) = delete;
    LauncherApplication& operator=(const LauncherApplication&) = delete;

    Model& model();

    // Opens and shows one more window. The window deletes itself when it is closed.
    LauncherWindow* openWindow();

    // Brings the open windows to the front, or opens one when none is open.
    void showWindows();

    // Plays the game as a start from the Steam shortcut asks (Model::playWhenReady).
    // `endWithTheGame`: this launcher was started for it, and ends once that game has ended
    // cleanly.
    void playFromSteam(bool endWithTheGame);

    // What asks the user, over the closing window, whether to quit and stop a running build;
    // by default a dialog. True: quit and stop.
    void setStopQuestion(std::function<bool(QWidget*)> ask) { askToStop_ = std::move(ask); }

  private:
    // Closing the last window while a build runs asks first. Quitting then stops the build and
    // ends the application once the build has ended; a running game is never stopped.
    bool mayClose(QWidget* window);
    void quitOnceTheBuildHasEnded();

    Places places_;
    std::unique_ptr<WindowDesktopServices> desktop_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<DesktopBuildReport> buildReport_;
    std::vector<QPointer<LauncherWindow>> windows_;
    std::function<bool(QWidget*)> askToStop_;
    bool quitting_ = false;
};
