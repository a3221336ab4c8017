/*
 * Tests the process-table helpers in two ways: descendantsOf over a hand-made table, and the live
 * os::listProcesses and os::processesHoldingOpen against a sleep child this test starts. The child
 * is handed the descriptor of a FolderLock, so it holds the folder open as this process does. It
 * is then killed and waited for, to show the holder list empties once it is gone.
 */
#include "platform/ProcessTable.h"

#include "TemporaryFolder.h"

#include "platform/ChildProcess.h"
#include "platform/FolderLock.h"
#include "platform/Os.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <thread>
#include <unistd.h>

TEST(ProcessTable, DescendantsComeBeforeTheirChildrenAndLoopsEnd) {
    const std::vector<ProcessEntry> table = {
        {10, 1, "launcher"}, {11, 10, "guard"}, {12, 11, "script"}, {13, 12, "cc"},
        {14, 11, "daemon"},  {20, 1, "other"},  {30, 31, "a"},      {31, 30, "b"},
    };
    std::vector<pid_t> found;
    for (const ProcessEntry& entry : descendantsOf(11, table)) {
        found.push_back(entry.pid);
    }
    // Both children of 11, 12 and 14 in table order, come before 12's child 13. 20 and the 30/31
    // loop are not under 11.
    EXPECT_EQ(found, (std::vector<pid_t>{12, 14, 13}));
    EXPECT_TRUE(descendantsOf(13, table).empty());
    // A table read while processes came and went may hold a loop; the walk still ends.
    EXPECT_LE(descendantsOf(30, table).size(), table.size());
}

TEST(ProcessTable, SeesThisProcessesChildAndWhoHoldsAFolderOpen) {
    TemporaryFolder folder;
    const FolderLock lock(folder.path());
    ChildSpec sleeper;
    sleeper.program = "/bin/sleep";
    sleeper.arguments = {"30"};
    // Handing over the lock's descriptor makes the child a second holder of the folder.
    sleeper.handedDescriptors = {lock.descriptor()};
    const StartedChild child = startChild(sleeper);
    ASSERT_TRUE(child.started()) << child.failure->message;

    // A process that has just started may not show its arguments yet; it shows them soon.
    std::optional<ProcessEntry> entry;
    // Polls up to 100 times, 10 ms apart, so about a second, until the child appears with its full
    // command line.
    for (int attempt = 0; attempt < 100 && (!entry || entry->command != "/bin/sleep 30");
         ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto mine = descendantsOf(::getpid(), os::listProcesses());
        const auto found = std::find_if(mine.begin(), mine.end(),
                                        [&](const ProcessEntry& e) { return e.pid == child.pid; });
        entry = found != mine.end() ? std::optional(*found) : std::nullopt;
    }
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->command, "/bin/sleep 30");
    // The child is listed under this process, which is why the search among this process's
    // descendants finds it.
    EXPECT_EQ(entry->parent, ::getpid());

    // This process holds the folder open too, but is never named.
    const auto holders = os::processesHoldingOpen(folder.path());
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders.front().pid, child.pid);

    ::kill(child.pid, SIGKILL);
    // Waits for the killed child to exit, so it no longer holds the descriptor when the folder is
    // checked again.
    waitForExit(child.pid);
    EXPECT_TRUE(os::processesHoldingOpen(folder.path()).empty());
}
