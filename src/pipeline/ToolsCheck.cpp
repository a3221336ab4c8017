#include "core/Model.h"
#include "platform/ChildProcess.h"
#include "platform/Os.h"

// The build compiles with the system's compiler (os::compilerInstalled).
bool Model::commandLineToolsInstalled() {
    return os::compilerInstalled();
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
