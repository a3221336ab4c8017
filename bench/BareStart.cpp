// The smallest Qt program doing what the launcher does before its first line: start an event
// loop, run one child process to its end, print a line.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [] {
        pid_t pid = 0;
        char program[] = "/usr/bin/which";
        char argument[] = "cc";
        char* arguments[] = {program, argument, nullptr};
        if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
        }
        std::puts("game:  (missing)");
        std::fflush(stdout);
        std::_Exit(0);
    });
    return app.exec();
}
