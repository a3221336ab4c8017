/*
 * Runs a launcher application over ModelFixture's home folder for window tests. SetUp puts the
 * fixture's cc into the home's tools folder, which becomes the whole PATH. open() builds the
 * application and its first window, then waits for the model's startup checks. settle() drains
 * queued events between steps. TearDown and startInANewHome destroy the application and settle
 * before anything else happens.
 */
#include "WindowFixture.h"

#include "Fixtures.h"
#include "Sandbox.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

void WindowFixture::SetUp() {
    ModelFixture::SetUp();
    // The compiler is present by default; tests that want the tools warning call
    // setCompilerOnPath(false) before open().
    setCompilerOnPath(true);
}

void WindowFixture::TearDown() {
    // The application goes first so that events posted while it closes are handled before the
    // fixture ends.
    application_.reset();
    settle();
}

void WindowFixture::startInANewHome() {
    application_.reset();
    settle();
    ModelFixture::startInANewHome();
}

void WindowFixture::setCompilerOnPath(bool present) const {
    const std::string tools = home() + "/tools";
    if (present) {
        installFixture("tools/cc", tools + "/cc");
    } else {
        fs::remove(tools + "/cc");
    }
    ::setenv("PATH", tools.c_str(), 1);
}

LauncherWindow* WindowFixture::open() {
    application_ = std::make_unique<LauncherApplication>(places());
    window_ = application_->openWindow();
    serveUntil([this] {
        return !model().toolsCheckRunning() && model().gameState() != GameState::checking;
    });
    settle();
    return window_;
}

void WindowFixture::settle() {
    // Repeated so that events posted while earlier ones are handled, such as a layout request
    // queued by a refresh, are also handled.
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

std::string WindowFixture::installDemoGame() const {
    return ::installDemoGame(steamFolder());
}

bool WindowFixture::shown(const QWidget* widget) const {
    return widget->isVisibleTo(window_);
}

QColor inkOf(const QPixmap& picture) {
    // Converted so that pixelColor reports alpha the same way whatever the pixmap's own format is.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The scan goes row by row from the top left. Partly transparent edge pixels are
            // skipped, and the default, invalid QColor is returned when no pixel is fully opaque.
            if (pixel.alpha() == 255) {
                return pixel;
            }
        }
    }
    return {};
}
