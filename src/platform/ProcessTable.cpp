#include "platform/ProcessTable.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Folder = std::unique_ptr<DIR, decltype(&::closedir)>;

Folder openFolder(const std::string& path) {
    return {::opendir(path.c_str()), &::closedir};
}

// The ids of /proc's process folders.
std::vector<pid_t> processIds() {
    std::vector<pid_t> ids;
    const Folder proc = openFolder("/proc");
    if (!proc) {
        return ids;
    }
    while (const dirent* entry = ::readdir(proc.get())) {
        char* end = nullptr;
        const long id = std::strtol(entry->d_name, &end, 10);
        if (id > 0 && end != nullptr && *end == '\0') {
            ids.push_back(static_cast<pid_t>(id));
        }
    }
    return ids;
}

// The parent of a live process, or nothing for one that has ended or cannot be read.
std::optional<pid_t> liveParentOf(pid_t pid) {
    const auto stat = readTextFileBytes("/proc/" + std::to_string(pid) + "/stat");
    // "pid (name) state ppid …": the name may hold anything, parentheses included.
    const auto afterName = stat ? stat->rfind(')') : std::string::npos;
    if (afterName == std::string::npos) {
        return std::nullopt;
    }
    char state = 0;
    long parent = 0;
    if (std::sscanf(stat->c_str() + afterName + 1, " %c %ld", &state, &parent) != 2 ||
        state == 'Z' || state == 'X') {
        return std::nullopt;
    }
    return static_cast<pid_t>(parent);
}

std::string commandOf(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid);
    std::string command = readTextFileBytes(folder + "/cmdline").value_or(std::string{});
    while (!command.empty() && command.back() == '\0') {
        command.pop_back();
    }
    // One line of plain text whatever the arguments hold: it is shown, and it is written into
    // output that is read line by line.
    std::replace_if(
        command.begin(), command.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    if (command.empty()) {
        std::string name = readTextFileBytes(folder + "/comm").value_or(std::string{});
        while (!name.empty() && name.back() == '\n') {
            name.pop_back();
        }
        command = "[" + name + "]";
    }
    return command;
}

bool holdsOpen(pid_t pid, const struct stat& target) {
    const std::string descriptors = "/proc/" + std::to_string(pid) + "/fd";
    const Folder folder = openFolder(descriptors);
    if (!folder) {
        return false;
    }
    while (const dirent* entry = ::readdir(folder.get())) {
        struct stat held {};
        if (entry->d_name[0] != '.' &&
            ::stat((descriptors + "/" + entry->d_name).c_str(), &held) == 0 &&
            held.st_dev == target.st_dev && held.st_ino == target.st_ino) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<ProcessEntry> listProcesses() {
    std::vector<ProcessEntry> table;
    for (const pid_t pid : processIds()) {
        if (const auto parent = liveParentOf(pid)) {
            table.push_back({pid, *parent, commandOf(pid)});
        }
    }
    return table;
}

std::vector<ProcessEntry> descendantsOf(pid_t ancestor, const std::vector<ProcessEntry>& table) {
    std::multimap<pid_t, const ProcessEntry*> children;
    for (const ProcessEntry& entry : table) {
        children.emplace(entry.parent, &entry);
    }
    std::vector<ProcessEntry> found;
    std::vector<pid_t> parents{ancestor};
    // A process is reached once: a table read while processes came and went may hold a loop.
    for (std::size_t next = 0; next < parents.size() && found.size() < table.size(); ++next) {
        const auto [first, last] = children.equal_range(parents[next]);
        for (auto it = first; it != last; ++it) {
            found.push_back(*it->second);
            parents.push_back(it->second->pid);
        }
    }
    return found;
}

std::vector<ProcessEntry> processesHoldingOpen(const std::string& path) {
    std::vector<ProcessEntry> holders;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return holders;
    }
    const pid_t self = ::getpid();
    std::vector<pid_t> ids = processIds();
    std::sort(ids.begin(), ids.end());
    for (const pid_t pid : ids) {
        if (pid == self || !holdsOpen(pid, target)) {
            continue;
        }
        if (const auto parent = liveParentOf(pid)) {
            holders.push_back({pid, *parent, commandOf(pid)});
        }
    }
    return holders;
}
