#include "core/CommandLine.h"
#include "core/Places.h"
#include "headless/HeadlessRequest.h"
#include "headless/RunHeadless.h"
#include "launch/HelperProcesses.h"
#include "pipeline/BuildStamp.h"
#include "platform/ChildProcess.h"
#include "platform/TerminationSignals.h"
#include "ui/RunWindow.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

// Loads the window's code and runs it; only a run that opens a window maps the GUI libraries.
// Their functions are bound as they are first called: binding all of them at once would hold the
// window's first frame.
[[noreturn]] void runWindowModule(int argc, char** argv, bool fromSteam, const Places& places) {
    void* const module = ::dlopen(places.windowModule.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* const entry = module != nullptr ? ::dlsym(module, "runWindow") : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "Cannot open the window: %s\n", ::dlerror());
        std::exit(1);
    }
    reinterpret_cast<decltype(&runWindow)>(entry)(argc, argv, fromSteam, places);
    std::abort(); // the window's code ends the process itself; a run must never fall through
}

} // namespace

int main(int argc, char** argv) {
    if (const auto status = runAsHelperProcess(argc, argv)) {
        return *status;
    }
    // A parent may hand us SIGCHLD ignored; the kernel would then reap the build and the game
    // before their exit status could be read.
    std::signal(SIGCHLD, SIG_DFL);
    // A reader of our output may go away (`--build | head`); the build goes on all the same.
    ignoreBrokenPipes();
    const Places places = placesOfThisProcess();
    if (const auto answer = commandLineAnswer(
            argc, argv, [&places] { return shippedSourcesVersion(places.shippedTree); })) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    const HeadlessRequest request = headlessRequest(argc, argv);
    if (!request.any()) {
        runWindowModule(argc, argv, startedFromSteam(argc, argv), places);
    }
    catchTerminationSignals();
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [request, places] { runHeadless(request, places); });
    return app.exec();
}
