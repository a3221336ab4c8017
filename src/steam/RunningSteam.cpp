/*
 * Finds a running Steam client by looking in a /proc-style process folder. Pid files are tried
 * first, in the order given, and each must name a process whose comm reads "steam". Failing that,
 * each numeric entry of the process folder is checked in ascending pid order for that command and
 * for an exe link that points inside one of the Steam roots.
 */
#include "steam/RunningSteam.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace {

// A process id in decimal, alone or followed by white space (as a pid file holds it).
std::optional<long> processId(const std::string& text) {
    // The digits are taken as a prefix and only white space may follow them: "123\n" gives 123,
    // while "12a" and "self" give nothing.
    const std::size_t end = text.find_first_not_of("0123456789");
    const std::string digits = text.substr(0, end);
    // At most nine digits keep strtol within a 32-bit long; "0" is refused by the test for a
    // positive value.
    if (digits.empty() || digits.size() > 9 ||
        text.find_first_not_of(" \t\r\n", digits.size()) != std::string::npos) {
        return std::nullopt;
    }
    const long pid = std::strtol(digits.c_str(), nullptr, 10);
    return pid > 0 ? std::optional<long>(pid) : std::nullopt;
}

bool isSteamCommand(const std::string& processFolder, long pid) {
    const auto command = readTextFileBytes(joinPath(processFolder, std::to_string(pid) + "/comm"));
    // Accepts the text with or without its trailing newline and nothing else, so "steamwebhelper"
    // does not count; an unreadable file counts as no match.
    return command && (*command == "steam\n" || *command == "steam");
}

std::string programOf(const std::string& processFolder, long pid) {
    const std::string link = joinPath(processFolder, std::to_string(pid) + "/exe");
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    // readlink adds no NUL, so the returned length bounds the copy. A failed or empty read gives
    // an empty path, which isInside rejects.
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

bool isInside(const std::string& path, const std::string& folder) {
    // Strictly inside: "/a/b" is inside both "/a" and "/a/", while "/ab" and "/a" itself are not.
    return !folder.empty() && path.size() > folder.size() && path.starts_with(folder) &&
           (folder.back() == '/' || path[folder.size()] == '/');
}

std::vector<long> listedProcesses(const std::string& processFolder) {
    std::vector<long> pids;
    DIR* listing = ::opendir(processFolder.c_str());
    if (listing == nullptr) {
        return pids;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (const auto pid = processId(entry->d_name)) {
            pids.push_back(*pid);
        }
    }
    ::closedir(listing);
    // Sorted so that the scan, and which of several clients is reported, does not depend on
    // directory order.
    std::sort(pids.begin(), pids.end());
    return pids;
}

} // namespace

std::optional<RunningSteam> findRunningSteam(const std::string& processFolder,
                                             const std::vector<std::string>& pidFiles,
                                             const std::vector<std::string>& steamRoots) {
    for (const std::string& pidFile : pidFiles) {
        const auto text = readTextFileBytes(pidFile);
        const auto pid = text ? processId(*text) : std::nullopt;
        if (pid && isSteamCommand(processFolder, *pid)) {
            return RunningSteam{*pid, pidFile, {}};
        }
    }
    std::vector<std::string> folders(steamRoots.size());
    // The roots go through resolvedPath before they are compared with the target read from each
    // exe link.
    std::transform(steamRoots.begin(), steamRoots.end(), folders.begin(), resolvedPath);
    for (const long pid : listedProcesses(processFolder)) {
        if (!isSteamCommand(processFolder, pid)) {
            continue;
        }
        const std::string program = programOf(processFolder, pid);
        if (std::any_of(folders.begin(), folders.end(),
                        [&](const std::string& folder) { return isInside(program, folder); })) {
            return RunningSteam{pid, {}, program};
        }
    }
    return std::nullopt;
}
