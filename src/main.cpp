#include "core/CommandLine.h"
#include "headless/HeadlessRequest.h"
#include "headless/RunHeadless.h"
#include "launch/HelperProcesses.h"
#include "pipeline/BuildStamp.h"
#include "platform/ChildProcess.h"
#include "platform/TerminationSignals.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    if (const auto status = runAsHelperProcess(argc, argv)) {
        return *status;
    }
    // A parent may hand us SIGCHLD ignored; the kernel would then reap the build and the game
    // before their exit status could be read.
    std::signal(SIGCHLD, SIG_DFL);
    // A reader of our output may go away (`--build | head`); the build goes on all the same.
    ignoreBrokenPipes();
    if (const auto answer = commandLineAnswer(argc, argv, shippedSourcesVersion)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    const HeadlessRequest request = headlessRequest(argc, argv);
    if (!request.any()) {
        runWindow(argc, argv, startedFromSteam(argc, argv));
    }
    catchTerminationSignals();
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [request] { runHeadless(request); });
    return app.exec();
}
