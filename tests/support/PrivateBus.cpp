/*
 * Runs a private session D-Bus daemon in a fresh temporary folder and points
 * DBUS_SESSION_BUS_ADDRESS at it, for this process and the children it starts. The constructor
 * writes a config that allows every send, receive and name, starts the daemon and reads the
 * address it prints; the destructor stops it and removes the folder.
 */
#include "PrivateBus.h"

#include "ProcessRuns.h"

#include "platform/ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

PrivateBus::PrivateBus() {
    std::string folder = (fs::temp_directory_path() / "tarnveil-bus-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the string's own buffer is passed.
    if (::mkdtemp(folder.data()) == nullptr) {
        std::abort();
    }
    folder_ = folder;
    const std::string config = folder_ + "/bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type>"
                             "<listen>unix:dir=" +
                                 folder_ +
                                 "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                                 "<allow own=\"*\"/></policy></busconfig>";
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        std::abort();
    }
    ChildSpec request;
    request.program = "dbus-daemon";
    request.arguments = {"--config-file=" + config, "--nofork", "--print-address"};
    request.standardOutput = StreamTarget::to(output[1]);
    request.standardError = StreamTarget::discarded();
    const StartedChild daemon = startChild(request);
    ::close(output[1]);
    if (!daemon.started()) {
        std::abort();
    }
    pid_ = daemon.pid;
    std::string address;
    char character = 0;
    // The address is the first printed line, read one byte at a time.
    while (::read(output[0], &character, 1) == 1 && character != '\n') {
        address += character;
    }
    ::close(output[0]);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
}

PrivateBus::~PrivateBus() {
    ::kill(pid_, SIGTERM);
    waitForExit(pid_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool launcherOwnsItsBusName(const std::vector<std::string>& environment) {
    // gdbus waits up to 60 seconds for the name to be owned on the session bus that `environment`
    // names.
    return runBounded("gdbus", {"wait", "--session", "--timeout", "60", TARNVEIL_APP_ID},
                      environment)
        .succeeded();
}
