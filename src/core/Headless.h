#pragma once

#include <string_view>

// What the command line asks of a headless run. An argument counts only when it is exactly
// "--build", "--play", "--add-to-steam" or "--remove-from-steam", anywhere in the list.
struct HeadlessRequest {
    bool build = false;
    bool play = false;
    bool addToSteam = false;
    bool removeFromSteam = false;
    bool any() const { return build || play || addToSteam || removeFromSteam; }
};

HeadlessRequest headlessRequest(int argc, const char* const* argv);

// Writes `text` to standard output at once, after whatever the headless run printed before it.
void writeToStandardOutput(std::string_view text);

// Drives a model from the terminal: the game line, then the build, Steam and play stages, each
// when asked for. Runs as a job on the main thread's event loop and ends the process itself.
[[noreturn]] void runHeadless(const HeadlessRequest& request);
