/*
 * Looks up processes in a table of entries and collects every process below one ancestor, walking
 * parent links breadth first.
 */
#include "platform/ProcessTable.h"

#include <algorithm>
#include <map>

std::optional<ProcessEntry> processWithId(pid_t pid, const std::vector<ProcessEntry>& table) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const ProcessEntry& entry) { return entry.pid == pid; });
    return found != table.end() ? std::optional<ProcessEntry>(*found) : std::nullopt;
}

std::vector<ProcessEntry> descendantsOf(pid_t ancestor, const std::vector<ProcessEntry>& table) {
    // Children keyed by their parent's pid; the pointers stay valid because `table` is only read
    // during the call.
    std::multimap<pid_t, const ProcessEntry*> children;
    for (const ProcessEntry& entry : table) {
        children.emplace(entry.parent, &entry);
    }
    std::vector<ProcessEntry> found;
    // `parents` is also the queue: pids are appended as found and read in order through `next`, so
    // children come before grandchildren.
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
