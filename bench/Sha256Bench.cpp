// Hashes one file with the launcher's SHA-256 and reports the digest and how much memory the
// hashing took above the process's idle peak.
#include "game/Digests.h"

#include <cstdio>
#include <fstream>
#include <string>

static long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_sha256 FILE\n");
        return 2;
    }
    const long idle = peakResidentKiB();
    const std::string digest = sha256OfFile(argv[1]).digest;
    std::printf("%s %ld\n", digest.c_str(), (peakResidentKiB() - idle) / 1024);
    return 0;
}
