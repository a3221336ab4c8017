// Runs one build with the launcher window shown and its build log open, pressing "Build" as soon as
// the game check allows, and reports the longest time the event loop went without serving a 1 ms
// timer while the build's output came in, and the most processor time the main thread itself
// spent between two ticks (on a shared or virtual machine the first can include time the thread
// was not running at all). With --no-window the same build runs on the model alone, started
// directly, for comparison; with --no-probe no timer runs (the stall and work are then 0) and the
// program looks for the build's end only every 50 ms, for timing a whole build. Prints one line:
// "<longest stall in ms> <longest own work in ms> <build state> <last log line>".
// Run it from an install layout whose shipped tree holds the build script to measure
// (bench/window_build_log.sh makes one).

#include "core/Model.h"
#include "core/Places.h"
#include "ui/window/BuildSection.h"
#include "ui/window/LauncherApplication.h"
#include "ui/window/LauncherWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

namespace {

constexpr std::chrono::milliseconds probeInterval(1);
// How often the program looks whether the build has ended when no probe runs: seldom enough that
// its own waking costs nothing beside the build's.
constexpr std::chrono::milliseconds unprobedInterval(50);
constexpr qint64 checkLimitMilliseconds = 60000;

// Serves the event loop for about `duration`.
void serveFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

void serveWhile(const std::function<bool()>& condition,
                std::chrono::milliseconds interval = probeInterval) {
    while (condition()) {
        serveFor(interval);
    }
}

// The processor time the calling thread has used, in milliseconds.
double threadMilliseconds() {
    timespec used{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

bool hasOption(int argc, char** argv, const char* option) {
    return std::any_of(argv + 1, argv + argc,
                       [&](const char* argument) { return std::strcmp(argument, option) == 0; });
}

std::string lastLine(const std::string& log) {
    if (log.size() < 2) {
        return log;
    }
    const std::size_t start = log.rfind('\n', log.size() - 2);
    return log.substr(start == std::string::npos ? 0 : start + 1, log.size() - start - 2);
}

} // namespace

int main(int argc, char** argv) {
    const bool withWindow = !hasOption(argc, argv, "--no-window");
    const bool withProbe = !hasOption(argc, argv, "--no-probe");
    QApplication app(argc, argv);
    LauncherApplication application(placesOfThisProcess());
    Model& model = application.model();
    LauncherWindow* window = withWindow ? application.openWindow() : nullptr;
    if (window != nullptr) {
        window->buildSection()->logDisclosure()->click();
    }

    QElapsedTimer clock;
    clock.start();
    serveWhile([&] {
        return model.gameState() == GameState::checking && clock.elapsed() < checkLimitMilliseconds;
    });
    serveFor(probeInterval);
    if (model.gameState() != GameState::ok) {
        std::fprintf(stderr, "the game check ended %s\n", gameStateText(model.gameState()).c_str());
        return 1;
    }
    QPushButton* build = window != nullptr ? window->buildSection()->buildButton() : nullptr;
    if (build != nullptr && !build->isEnabled()) {
        std::fprintf(stderr, "the build button is disabled\n");
        return 1;
    }

    qint64 longestStall = 0;
    double longestWork = 0;
    double workAtTick = threadMilliseconds();
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(probeInterval);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.restart());
        const double work = threadMilliseconds();
        longestWork = std::max(longestWork, work - workAtTick);
        workAtTick = work;
    });

    if (build != nullptr) {
        build->click();
    } else {
        model.startBuild();
    }
    // Staging the sources runs on the main thread by design, before the script starts; the
    // measure is the flood of output that follows.
    sinceTick.start();
    workAtTick = threadMilliseconds();
    if (withProbe) {
        probe.start();
    }
    if (!model.build().is(BuildState::Kind::building)) {
        std::fprintf(stderr, "the build did not start (build: %s)\n",
                     buildStateText(model.build()).c_str());
        return 1;
    }
    serveWhile([&] { return model.build().is(BuildState::Kind::building); },
               withProbe ? probeInterval : unprobedInterval);
    probe.stop();
    std::printf("%lld %.0f %s %s\n", static_cast<long long>(longestStall), longestWork,
                buildStateText(model.build()).c_str(), lastLine(model.buildLog()).c_str());
    return model.build().is(BuildState::Kind::built) ? 0 : 1;
}
