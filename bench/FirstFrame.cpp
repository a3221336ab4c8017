// Starts a Qt program on X11 with the first-frame probe loaded and prints, on one line, the
// milliseconds from the start to its first frame on the screen and its resident memory in KiB
// once it has been idle for a while; then kills it with everything it started.
//   bench_first_frame PROBE IDLE_MS COMMAND [ARGUMENT...]
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long residentKibibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROBE IDLE_MS COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    int report[2];
    if (::pipe(report) != 0) {
        std::perror("pipe");
        return 1;
    }
    ::fcntl(report[0], F_SETFD, FD_CLOEXEC);
    const std::string preload =
        std::string(argv[1]) +
        (std::getenv("LD_PRELOAD") ? std::string(":") + std::getenv("LD_PRELOAD") : "");
    ::setenv("LD_PRELOAD", preload.c_str(), 1);
    ::setenv("FIRST_FRAME_FD", std::to_string(report[1]).c_str(), 1);

    const long long started = monotonicNanoseconds();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::execvp(argv[3], argv + 3);
        std::perror(argv[3]);
        ::_exit(127);
    }
    ::close(report[1]);
    pollfd wanted{report[0], POLLIN, 0};
    char line[64] = {};
    const bool drawn =
        ::poll(&wanted, 1, 30000) == 1 && ::read(report[0], line, sizeof line - 1) > 0;
    if (drawn) {
        ::usleep(static_cast<useconds_t>(std::atol(argv[2])) * 1000);
    }
    const long memory = residentKibibytes(pid);
    ::kill(-pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    if (!drawn) {
        std::fprintf(stderr, "%s drew no frame within 30 s\n", argv[3]);
        return 1;
    }
    std::printf("%.1f %ld\n", static_cast<double>(std::atoll(line) - started) / 1e6, memory);
    return 0;
}
