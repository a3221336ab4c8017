/*
 * Looks at Steam libraries side by side on detached threads that take libraries from a shared
 * counter and store each answer in the slot at that library's index. The calling thread reads the
 * slots in library order, waiting on a condition variable until one shared deadline. State lives
 * behind a shared_ptr, so threads still stuck on a drive keep it alive after the scan returns. The
 * first answered library holding the game, and not met before under its resolved path, wins;
 * libraries that miss the deadline are listed.
 */
#include "game/LibraryScan.h"

#include "game/GamePaths.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace {

// How many libraries are looked at side by side: enough that those whose drives hang, each holding
// a thread for good, leave threads for the rest.
constexpr std::size_t lookers = 64;

struct Answer {
    std::string identity; // the library with links resolved
    bool holdsTheGame = false;
};

// What the scan shares with its threads, which may outlive it.
struct Shared {
    explicit Shared(std::vector<std::string> libraries)
        : libraries(std::move(libraries)), answers(this->libraries.size()) {}

    const std::vector<std::string> libraries;
    std::mutex mutex;
    std::condition_variable answered;
    std::vector<std::optional<Answer>> answers;
    // Guarded by `mutex`; it equals the number of libraries once all are taken.
    std::size_t next = 0; // the next library a thread takes
};

void lookAtLibraries(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        std::size_t index = 0;
        {
            const std::lock_guard lock(shared->mutex);
            if (shared->next == shared->libraries.size()) {
                return;
            }
            // Taking the index under the lock gives each library to exactly one thread.
            index = shared->next++;
        }
        const std::string& library = shared->libraries[index];
        // Resolving and the existence check run outside the lock, so a hanging drive blocks
        // neither other threads nor the waiting scan.
        Answer answer{resolvedPath(library),
                      pathExists(joinPath(joinPath(library, gameRelPath), gameExecutableRel))};
        const std::lock_guard lock(shared->mutex);
        shared->answers[index] = std::move(answer);
        shared->answered.notify_all();
    }
}

} // namespace

LibraryScan scanLibraries(const std::vector<std::string>& libraries,
                          std::chrono::milliseconds patience) {
    LibraryScan scan;
    if (libraries.empty()) {
        return scan;
    }
    const auto shared = std::make_shared<Shared>(libraries);
    // At most 64 threads start, fewer for short lists: 3 libraries start 3.
    for (std::size_t i = 0; i < std::min(lookers, libraries.size()); ++i) {
        std::thread([shared] { lookAtLibraries(shared); }).detach();
    }
    // One deadline for every library: with 3000 ms, a first library that hangs uses all of it and
    // every later library not yet answered is listed at once.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::set<std::string> seen;
    std::unique_lock lock(shared->mutex);
    for (std::size_t index = 0; index < libraries.size(); ++index) {
        const bool answered = shared->answered.wait_until(
            lock, deadline, [&] { return shared->answers[index].has_value(); });
        if (!answered) {
            scan.unanswered.push_back(libraries[index]);
            continue;
        }
        const Answer& answer = *shared->answers[index];
        // A library whose resolved path came earlier is passed over even when it holds the game.
        if (seen.insert(answer.identity).second && answer.holdsTheGame) {
            scan.game = joinPath(libraries[index], gameRelPath);
            // Libraries after the winner are not waited for and are not listed as unanswered.
            break;
        }
    }
    return scan;
}
