#pragma once

#include <QPointer>

#include <memory>
#include <vector>

class ContentView;
class DesktopBuildReport;
class Model;
class WindowDesktopServices;

// The windowed run's scene: it owns the one model, created the first time it is needed, and the
// launcher's windows, which all show that model. Main thread only; needs a QApplication.
class LauncherApp {
  public:
    LauncherApp();
    ~LauncherApp();
    LauncherApp(const LauncherApp&) = delete;
    LauncherApp& operator=(const LauncherApp&) = delete;

    Model& model();

    // Opens and shows one more window. The window deletes itself when it is closed.
    ContentView* openWindow();

  private:
    void settingsChanged();

    std::unique_ptr<WindowDesktopServices> desktop_;
    std::unique_ptr<Model> model_;
    std::unique_ptr<DesktopBuildReport> buildReport_;
    std::vector<QPointer<ContentView>> windows_;
};
