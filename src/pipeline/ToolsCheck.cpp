#include "core/Model.h"
#include "platform/ChildProcess.h"
#include "platform/Os.h"

// The build compiles with the system's C compiler (os::toolsCheck tells whether it is there).
bool Model::commandLineToolsInstalled() {
    const os::Command check = os::toolsCheck();
    ChildSpec locator;
    locator.program = check.program;
    locator.arguments = check.arguments;
    locator.standardOutput = StreamTarget::discarded();
    locator.standardError = StreamTarget::discarded();
    const StartedChild child = startChild(locator);
    return child.started() && waitForExit(child.pid).succeeded();
}

// Asks the system to install the compiler; its own dialogs take it from there.
bool Model::installCommandLineTools() {
    const os::Command install = os::toolsInstall();
    ChildSpec installer;
    installer.program = install.program;
    installer.arguments = install.arguments;
    const StartedChild child = startChild(installer);
    if (child.started()) {
        whenExited(child.pid, [](ExitStatus) {});
    }
    return child.started();
}
