/*
 * Owns the model, created on first use, and a list of guarded pointers to the open windows; each
 * window is given callbacks to open another window and to refresh all windows after a settings
 * change.
 */
#include "ui/LauncherApp.h"

#include "core/Model.h"
#include "ui/ContentView.h"
#include "ui/DesktopBuildReport.h"
#include "ui/WindowDesktopServices.h"

#include <QApplication>

#include <algorithm>

LauncherApp::LauncherApp() : desktop_(std::make_unique<WindowDesktopServices>()) {}

LauncherApp::~LauncherApp() {
    // Windows observe the model, so they go first.
    for (const QPointer<ContentView>& window : windows_) {
        // A window already closed has deleted itself, so its pointer is null, and deleting null
        // does nothing.
        delete window.data();
    }
}

Model& LauncherApp::model() {
    if (!model_) {
        model_ = std::make_unique<Model>();
        model_->setDesktopServices(desktop_.get());
        // The report is given a check of whether any window of the application is active.
        buildReport_ = std::make_unique<DesktopBuildReport>(
            *model_, [] { return QApplication::activeWindow() != nullptr; });
    }
    return *model_;
}

ContentView* LauncherApp::openWindow() {
    // QPointer turns null when its window is deleted, so closed windows are dropped here and the
    // list does not grow.
    std::erase_if(windows_, [](const QPointer<ContentView>& window) { return window.isNull(); });
    auto* window =
        new ContentView(model(), {[this] { openWindow(); }, [this] { settingsChanged(); }});
    window->setAttribute(Qt::WA_DeleteOnClose);
    windows_.emplace_back(window);
    window->show();
    return window;
}

// Settings are not announced by the model; every window shows them, so every window refreshes.
void LauncherApp::settingsChanged() {
    for (const QPointer<ContentView>& window : windows_) {
        if (window) {
            window->scheduleRefresh();
        }
    }
}
