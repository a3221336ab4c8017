#pragma once

#include "ModelFixture.h"
#include "ModelTestAccess.h"

#include "ui/window/LauncherApplication.h"
#include "ui/window/LauncherWindow.h"

#include <QColor>

#include <memory>
#include <string>

class QWidget;

// A launcher application with one open window, on a home folder of its own. The window's refreshes
// run when the test lets the event loop turn (`settle`).
class WindowFixture : public ModelFixture {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The application and its model go before their home folder does.
    void startInANewHome() override;

    // Whether a C compiler is on PATH for the tools check from now on.
    void setCompilerOnPath(bool present) const;

    // Creates the application (and so the model) and opens its first window once the model's first
    // compiler check and game check have ended, so that neither lands in the middle of a test.
    LauncherWindow* open();
    Model& model() { return application_->model(); }
    LauncherApplication& application() { return *application_; }

    // Lets queued refreshes and layout changes happen.
    static void settle();

    // Copies the demo game into the default Steam library; returns its Contents path.
    std::string installDemoGame() const;

    // Whether `widget` is shown when its window is.
    bool shown(const QWidget* widget) const;

    LauncherWindow* window_ = nullptr;

  private:
    std::unique_ptr<LauncherApplication> application_;
};

// The colour of the first clearly visible pixel of a widget's picture: what a symbol is tinted
// with.
QColor inkOf(const QPixmap& picture);
