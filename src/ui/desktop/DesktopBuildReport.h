#pragma once

#include <QTimer>

#include <functional>

class Model;

// Shows a build on the desktop beyond the launcher's windows: its progress on the launcher's
// taskbar or dock entry (the Unity launcher entry that GNOME and KDE docks read), cleared when the
// build ends, and a notification with the outcome when a build ends while no launcher window is
// active. Both go over the session bus and are dropped where there is none. Main thread only.
class DesktopBuildReport {
  public:
    // `windowActive` tells whether one of the launcher's windows is the active window.
    DesktopBuildReport(Model& model, std::function<bool()> windowActive);
    ~DesktopBuildReport();
    DesktopBuildReport(const DesktopBuildReport&) = delete;
    DesktopBuildReport& operator=(const DesktopBuildReport&) = delete;

  private:
    void refresh();

    Model& model_;
    std::function<bool()> windowActive_;
    int observer_;
    QTimer refreshTimer_;
    bool building_ = false;
    long shownPercent_ = 0; // what the entry shows while a build runs
};
