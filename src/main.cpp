#include "commandline/CommandLine.h"
#include "core/Places.h"
#include "headless/RunHeadless.h"
#include "launch/HelperProcesses.h"
#include "pipeline/BuildStamp.h"
#include "platform/ChildProcess.h"
#include "platform/Os.h"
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

// Readies this process to run as the launcher, not as one of its helpers, and returns its places.
Places startAsLauncher() {
    // A parent may hand us SIGCHLD ignored; the kernel would then reap the build and the game
    // before their exit status could be read.
    std::signal(SIGCHLD, SIG_DFL);
    // A reader of our output may go away (`--build | head`); the build goes on all the same.
    ignoreBrokenPipes();
    return placesOfThisProcess();
}

} // namespace

int main(int argc, char** argv) {
    // How the program was started, for starting it again as a helper (os::programToRestart).
    os::rememberInvocation(argc > 0 ? argv[0] : nullptr);
    const CommandLine asked = parseCommandLine(argc, argv);
    switch (asked.run) {
    case Run::helper:
        return runHelperProcess(asked.option, asked.helperCommand);
    case Run::answer: {
        const Places places = startAsLauncher();
        const std::string answer = asked.option == Option::version
                                       ? versionText(shippedSourcesVersion(places.shippedTree))
                                       : usageText();
        std::fputs(answer.c_str(), stdout);
        return 0;
    }
    case Run::headless: {
        const Places places = startAsLauncher();
        catchTerminationSignals();
        QCoreApplication app(argc, argv);
        QTimer::singleShot(0, &app, [asked, places] { runHeadless(asked, places); });
        return app.exec();
    }
    case Run::window:
        break;
    }
    runWindowModule(argc, argv, asked.has(Option::fromSteam), startAsLauncher());
}
