#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What a look for the game through the Steam libraries came to.
struct LibraryScan {
    std::optional<std::string> game; // the game's Contents folder in the first library holding it
    // Libraries that had not answered when the scan's time was up (a drive that hangs, a network
    // share that does not reply), in their order: left out, whether they hold the game or not.
    std::vector<std::string> unanswered;
};

// How long a scan waits for libraries that have not answered, in all.
inline constexpr std::chrono::milliseconds libraryScanPatience{3000};

// Looks for the game in `libraries`, in their order, the first holding it winning: each is
// looked at on a thread of its own (dozens at a time), so that the scan costs no more than the
// slowest library, and no more than `patience` in all. A library reached twice (through a link)
// counts where it comes first. The threads of libraries that never answer are left behind, to end
// when their lookups do; they touch nothing but what they share with the scan.
LibraryScan scanLibraries(const std::vector<std::string>& libraries,
                          std::chrono::milliseconds patience = libraryScanPatience);
