/*
 * Drives the gated-cc fixture through marker files in one folder: gated-NAME shuts a gate,
 * open-NAME opens it, and waiting-NAME shows that a call arrived there.
 */
#include "GatedCompiler.h"

#include "Sandbox.h"

GatedCompiler::GatedCompiler(const std::string& folder, const std::vector<std::string>& gates,
                             const std::string& compiler)
    : folder_(folder), gates_("TEST_GATES", folder), compiler_("TEST_COMPILER", compiler) {
    for (const std::string& gate : gates) {
        writeFile(folder_ + "/gated-" + gate, "");
    }
}

void GatedCompiler::open(const std::string& gate) const {
    writeFile(folder_ + "/open-" + gate, "");
}

bool GatedCompiler::reached(const std::string& gate) const {
    return fileExists(folder_ + "/waiting-" + gate);
}
