#pragma once

#include "steam/BinaryKeyValues.h"
#include "steam/SteamInstall.h"
#include "steam/SteamShortcutOutcome.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The shortcuts.vdf of each Steam account, as adding the launcher's shortcut or removing it reads
// every one before it writes any, and then writes them all or none as far as the disk allows.

// One account's shortcuts.vdf, read and parsed.
struct AccountFile {
    std::string account;
    std::string configFolder;
    SteamPackaging packaging = SteamPackaging::native;
    std::string path;                 // links resolved, so that a linked file stays linked
    std::optional<std::string> bytes; // nothing when there is no file yet
    KeyValueList shortcuts;
};

// The file of each of `accounts`, whose Steam is installed as its packaging says. Instead, as what
// `action` came to, the first file that is a link to a file that does not exist (left as it is:
// it may be on a drive that is away), cannot be read or does not parse.
std::variant<std::vector<AccountFile>, SteamShortcutOutcome>
readAccountFiles(SteamShortcutOutcome::Action action,
                 const std::vector<std::pair<SteamAccount, SteamPackaging>>& accounts);

// What one account's file is to hold.
struct AccountFileChange {
    const AccountFile* file = nullptr;
    std::string bytes;
    bool backUp = false; // whether what the file holds now is worth its one backup
};

// How far writing a list of changes came: the first `made` of them were made; when that is not
// all, the next one was not, because `path` may not be written (`readOnlyFile`) or could not be
// (`writeFailed`), for `reason`.
struct AccountFileWrites {
    std::size_t made = 0;
    SteamShortcutOutcome::Kind problem = SteamShortcutOutcome::Kind::done;
    std::string path;
    std::string reason;
};

// Writes `changes` in two steps, so that a change is made to every file or to none. First each
// file is checked: a file that may not be written (one the user made read-only) stops them all.
// Then each new file, and each backup that is to be made, is written and flushed beside the file
// it is for: a folder that may not be written or a full disk stops them all, and nothing changed.
// Last, each replaces its file in turn; only a failure of that rename, which nearly never fails,
// leaves the changes made in part. Each file keeps its permissions, and its backup gets them; a
// file is backed up as shortcuts.vdf.bak beside it when `backUp`, unless there is a backup
// already, which is never written again.
AccountFileWrites writeAccountFiles(const std::vector<AccountFileChange>& changes);
