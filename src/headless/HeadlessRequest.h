#pragma once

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
