/*
 * Starts a copy of sleep as "steam" so that process listings show Steam's client, and kills and
 * reaps it on quit or destruction.
 */
#include "FakeSteam.h"

#include "Sandbox.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

FakeSteam::FakeSteam(const std::string& program) {
    fs::create_directories(fs::path(program).parent_path());
    fs::copy_file("/bin/sleep", program, fs::copy_options::overwrite_existing);
    pid_ = ::fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot fork");
    }
    // The child runs the copy with argv[0] "steam" for an hour; 127 marks a failed exec.
    if (pid_ == 0) {
        ::execl(program.c_str(), "steam", "3600", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Until the program has replaced the fork, the process shows the test's command.
    const std::string command = "/proc/" + std::to_string(pid_) + "/comm";
    // Polls at most 500 times at 2 ms, about a second, then goes on even if the name never shows.
    for (int i = 0; i < 500 && readFile(command) != "steam\n"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

FakeSteam::~FakeSteam() {
    quit();
}

void FakeSteam::quit() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // Resetting makes a second quit, or the destructor after quit, do nothing.
        pid_ = -1;
    }
}
