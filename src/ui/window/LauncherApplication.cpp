#include "ui/window/LauncherApplication.h"

#include "core/Model.h"
#include "core/States.h"
#include "ui/desktop/DesktopBuildReport.h"
#include "ui/desktop/WindowDesktopServices.h"
#include "ui/window/LauncherWindow.h"
#include "ui/window/StopBuildQuestion.h"

#include <QApplication>

#include <algorithm>

LauncherApplication::LauncherApplication(Places places)
    : places_(std::move(places)), desktop_(std::make_unique<WindowDesktopServices>()),
      askToStop_(askToStopTheBuild) {}

LauncherApplication::~LauncherApplication() {
    // Windows observe the model, so they go first.
    for (const QPointer<LauncherWindow>& window : windows_) {
        delete window.data();
    }
}

Model& LauncherApplication::model() {
    if (!model_) {
        model_ = std::make_unique<Model>(places_);
        model_->setDesktopServices(desktop_.get());
        model_->checkTools();
        buildReport_ = std::make_unique<DesktopBuildReport>(
            *model_, [] { return QApplication::activeWindow() != nullptr; });
        // A launcher started from Steam for a game that has now ended cleanly ends with it.
        model_->observe([this] {
            if (model_->playedAsAsked()) {
                QCoreApplication::quit();
            }
        });
    }
    return *model_;
}

LauncherWindow* LauncherApplication::openWindow() {
    std::erase_if(windows_, [](const QPointer<LauncherWindow>& window) { return window.isNull(); });
    auto* window =
        new LauncherWindow(model(), {[this] { openWindow(); },
                                     [this](QWidget* closing) { return mayClose(closing); }});
    window->setAttribute(Qt::WA_DeleteOnClose);
    windows_.emplace_back(window);
    window->show();
    return window;
}

void LauncherApplication::showWindows() {
    if (quitting_) {
        return; // the last window was closed and the application ends with the build
    }
    std::erase_if(windows_, [](const QPointer<LauncherWindow>& window) { return window.isNull(); });
    if (windows_.empty()) {
        openWindow();
        return;
    }
    for (const QPointer<LauncherWindow>& window : windows_) {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void LauncherApplication::playFromSteam(bool endWithTheGame) {
    model().playWhenReady(endWithTheGame);
}

bool LauncherApplication::mayClose(QWidget* window) {
    if (quitting_) {
        return true;
    }
    const bool othersOpen = std::any_of(windows_.begin(), windows_.end(), [&](const auto& other) {
        return other && other != window && other->isVisible();
    });
    if (othersOpen || !model().build().is(BuildState::Kind::building)) {
        return true;
    }
    if (!askToStop_(window)) {
        return false;
    }
    // The build may have ended while the question was open: then there is nothing to wait for.
    if (!model().build().is(BuildState::Kind::building)) {
        return true;
    }
    quitOnceTheBuildHasEnded();
    window->hide();
    return false;
}

// The application stays until the build's processes have ended, so that none of them is left to
// die of a closed pipe; a build that ignores the request is killed after a grace period.
void LauncherApplication::quitOnceTheBuildHasEnded() {
    quitting_ = true;
    QApplication::setQuitOnLastWindowClosed(false);
    Model& model = this->model();
    model.observe([&model] {
        if (!model.build().is(BuildState::Kind::building)) {
            QCoreApplication::quit();
        }
    });
    model.stopBuild();
}
