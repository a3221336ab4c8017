#pragma once

#include "steam/SteamShortcutOutcome.h"
#include "steam/SteamShortcutUpdate.h"

#include <string>
#include <vector>

// What putting the launcher's shortcut into Steam, or taking it out, reads and starts.
struct SteamPlaces {
    LauncherStart launcher;              // what the shortcut starts; its home holds pid files
    std::string dataHome;                // holds the user's own Flatpak installation
    std::vector<std::string> steamRoots; // every place Steam may keep its folder, the default first
};

// Adds the shortcut that starts the launcher to every account of the Steam whose libraries hold
// the game at `gamePath` (the first Steam with an account when none does), as
// `addLauncherToSteam` writes it (steam/SteamShortcutUpdate.h), after looking for a running Steam
// and asking whether Flathub's Steam may start programs outside its sandbox.
SteamShortcutOutcome addShortcutToSteam(const SteamPlaces& places, const std::string& gamePath);

// Removes the launcher's shortcuts from every Steam (`removeLauncherFromSteam`).
SteamShortcutOutcome removeShortcutsFromSteam(const SteamPlaces& places);
