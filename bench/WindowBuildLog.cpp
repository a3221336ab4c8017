// Runs one build with the launcher window shown and its build log open, pressing "Build" as soon as
// the game check allows, and reports the longest time the event loop went without serving a 10 ms
// timer while the build ran. Prints one line: "<longest stall in milliseconds> <build state>".
// Run it from an install layout whose shipped tree holds the build script to measure
// (bench/window_build_log.sh makes one).

#include "core/Model.h"
#include "platform/MainThread.h"
#include "ui/BuildSection.h"
#include "ui/ContentView.h"
#include "ui/LauncherApp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int probeMilliseconds = 10;
constexpr qint64 checkLimitMilliseconds = 60000;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LauncherApp scene;
    Model& model = scene.model();
    ContentView* window = scene.openWindow();
    window->buildSection()->logDisclosure()->click();

    QElapsedTimer clock;
    clock.start();
    while (model.gameState() == GameState::checking && clock.elapsed() < checkLimitMilliseconds) {
        waitWhileServingEvents(std::chrono::milliseconds(probeMilliseconds));
    }
    waitWhileServingEvents(std::chrono::milliseconds(probeMilliseconds));
    QPushButton* build = window->buildSection()->buildButton();
    if (!build->isEnabled()) {
        std::fprintf(stderr, "the build button is disabled (game: %s, build: %s)\n",
                     gameStateText(model.gameState()).c_str(),
                     buildStateText(model.build()).c_str());
        return 1;
    }

    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(probeMilliseconds);
    QObject::connect(&probe, &QTimer::timeout,
                     [&] { longestStall = std::max(longestStall, sinceTick.restart()); });

    sinceTick.start();
    probe.start();
    build->click();
    if (!model.build().is(BuildState::Kind::building)) {
        std::fprintf(stderr, "the build did not start (build: %s)\n",
                     buildStateText(model.build()).c_str());
        return 1;
    }
    while (model.build().is(BuildState::Kind::building)) {
        waitWhileServingEvents(std::chrono::milliseconds(probeMilliseconds));
    }
    probe.stop();
    std::printf("%lld %s\n", static_cast<long long>(longestStall),
                buildStateText(model.build()).c_str());
    return model.build().is(BuildState::Kind::built) ? 0 : 1;
}
