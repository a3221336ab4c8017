#include "core/Model.h"
#include "platform/ChildProcess.h"

// The build compiles with the system's C compiler; `which cc` tells whether one is on PATH.
bool Model::commandLineToolsInstalled() {
    ChildSpec locator;
    locator.program = "/usr/bin/which";
    locator.arguments = {"cc"};
    locator.standardOutput = StreamTarget::discarded();
    locator.standardError = StreamTarget::discarded();
    const StartedChild child = startChild(locator);
    return child.started() && waitForExit(child.pid).succeeded();
}

// Asks PackageKit to install a C compiler; the desktop's own dialogs take it from there.
bool Model::installCommandLineTools() {
    ChildSpec installer;
    installer.program = "pkcon";
    installer.arguments = {"install", "--noninteractive", "gcc"};
    const StartedChild child = startChild(installer);
    if (child.started()) {
        whenExited(child.pid, [](ExitStatus) {});
    }
    return child.started();
}
