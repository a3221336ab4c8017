#include "core/Model.h"
#include "platform/ChildProcess.h"
#include "platform/Files.h"

#include <cstdlib>

// The build compiles with the system's C compiler: `cc` on PATH, looked up as a shell looks up a
// command.
bool Model::commandLineToolsInstalled() {
    const char* const searchPath = std::getenv("PATH");
    return searchPath != nullptr && programOnSearchPath("cc", searchPath);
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
