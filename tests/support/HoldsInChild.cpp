/*
 * Runs a check in a forked child that is capped in address space and time, and counts only a zero
 * exit as holding.
 */
#include "HoldsInChild.h"

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

bool holdsInChild(const std::function<bool()>& check) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) {
                pages = 0;
            }
            std::fclose(statm);
        }
        // The cap is the child's size plus 256 MiB; 10,000 pages of 4096 bytes give 40,960,000
        // plus 268,435,456 bytes, and an unread statm leaves 256 MiB alone.
        const rlim_t limit = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (256u << 20);
        const rlimit memory{limit, limit};
        ::setrlimit(RLIMIT_AS, &memory);
        ::alarm(10);
        try {
            ::_exit(check() ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An alarm or a memory kill ends the child by a signal, which WIFEXITED rejects.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
