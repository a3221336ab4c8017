#include "ProcessRuns.h"

#include "Sandbox.h"

bool processRuns(const std::string& pid) {
    const std::string stat = readFile("/proc/" + pid + "/stat");
    const auto afterName = stat.rfind(')');
    return afterName != std::string::npos && afterName + 2 < stat.size() &&
           stat[afterName + 2] != 'Z' && stat[afterName + 2] != 'X';
}
