#pragma once

#include "steam/RunningSteam.h"

#include <cstdint>
#include <string>
#include <vector>

// What adding the launcher to Steam, or removing it, came to. Every outcome but `done` and
// `partlyWritten` means that no file was written.
struct SteamShortcutOutcome {
    enum class Action { add, remove };
    enum class Kind {
        done,                   // added to or removed from `accounts` (removed: none had it)
        partlyWritten,          // done for `accounts`, not for `accountsLeft`: `path` could not
                                // be written (`reason`) after every file was made ready
        steamRunning,           // `running`: Steam would write over the change when it exits
        unreadableFile,         // `path` cannot be read: `reason`
        unparsableFile,         // `path` is no shortcuts file: `reason` says where and why
        linkTargetMissing,      // `path` is a link to `linkTarget`, which does not exist
        readOnlyFile,           // `path` may not be written: `reason`
        writeFailed,            // `path` could not be written: `reason`
        noAccounts,             // the Steam folder `path` has no account
        flatpakNeedsPermission, // Flathub's Steam may not start programs outside its sandbox
        snapCannotStart,        // the Snap Store's Steam cannot start programs outside its sandbox
        unusableLauncherPath,   // the launcher's `path` holds a character a shortcut cannot carry
    };
    Action action = Action::add;
    Kind kind = Kind::done;
    std::vector<std::string> accounts;
    std::vector<std::uint64_t> gameIds;    // added: for each of `accounts`, the id that
                                           // steam://rungameid/ starts its shortcut with
    std::vector<std::string> accountsLeft; // partly written: those the change did not reach
    std::string path;
    std::string reason;
    std::string linkTarget;
    RunningSteam running;

    // An outcome of `action` of the kind `kind`, about `path` for `reason`.
    static SteamShortcutOutcome of(Action action, Kind kind, std::string path = {},
                                   std::string reason = {});

    bool operator==(const SteamShortcutOutcome&) const = default;
};

// The headless run's line for an outcome, in English: "added to Steam (accounts: 12345678;
// start: steam://rungameid/12754778225939316736)" (each account's start when they differ),
// "removed from Steam (accounts: 12345678)", "added to Steam in part (accounts: …); not for
// 87654321: TEXT", "could not add to Steam: TEXT" and "could not remove from Steam: TEXT".
std::string steamShortcutLine(const SteamShortcutOutcome& outcome);
