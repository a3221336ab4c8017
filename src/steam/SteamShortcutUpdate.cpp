/*
 * Adds or removes the launcher's shortcut in every account file of the chosen Steam installs. Both
 * entry points refuse on a running Steam, and the add also refuses on a Steam that cannot start
 * the launcher or on a path a shortcut cannot carry. Then readAccountFiles reads every file and
 * writeChanged edits the parsed lists, passes only files whose bytes changed to writeAccountFiles,
 * and runs the artwork step for each account reached. The shortcut is rebuilt per file from its
 * packaging, so a Flatpak Steam's entry goes through flatpak-spawn.
 */
#include "steam/SteamShortcutUpdate.h"

#include "commandline/CommandLine.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "steam/AccountFiles.h"
#include "steam/SteamArtwork.h"

#include <cstddef>
#include <map>
#include <set>
#include <variant>

namespace {

using Action = SteamShortcutOutcome::Action;
using Kind = SteamShortcutOutcome::Kind;

// Inside the Flathub runtime, where Steam runs.
constexpr const char* flatpakSpawn = "/usr/bin/flatpak-spawn";

std::string quoted(const std::string& path) {
    // Wraps without escaping; the add path refuses any launcher path shortcutCanCarry rejects
    // before it is quoted.
    return "\"" + path + "\"";
}

// Steam hands the shortcut's command to a shell: a path stands in double quotes there.
bool shortcutCanCarry(const std::string& path) {
    // Refuses the double quote, backslash, dollar sign and backtick, which a shell treats
    // specially inside double quotes, and the line break: "/opt/a$b/launcher" is refused.
    return path.find_first_of("\"\\$`\n") == std::string::npos;
}

// Changes each file, given the launcher's shortcut for its Steam, by `change`, which tells
// whether the account is to hold the change; writes every file that changed, or none, and then
// calls `done` for each account that holds the change, in order. A file is backed up when it held
// something of the user's, more than the launcher's own shortcut.
template <typename Change, typename Done>
SteamShortcutOutcome writeChanged(Action action, const LauncherStart& start,
                                  std::vector<AccountFile>& files, Change change, Done done) {
    std::vector<const AccountFile*> changed;
    std::vector<AccountFileChange> writes;
    for (AccountFile& file : files) {
        const SteamShortcut shortcut = launcherShortcut(file.packaging, start);
        // Computed before `change` edits the list, so the backup decision rests on what the file
        // held as read, not on the result.
        const bool backUp = holdsMoreThan(file.shortcuts, shortcut);
        if (!change(file, shortcut)) {
            continue;
        }
        changed.push_back(&file);
        // A file whose serialized list equals its bytes is not written but still counts as
        // changed, so its account is reported and gets the done step.
        std::string bytes = writeKeyValues(file.shortcuts);
        if (bytes != file.bytes) {
            writes.push_back({&file, std::move(bytes), backUp});
        }
    }
    const AccountFileWrites written = writeAccountFiles(writes);
    const bool inPart = written.problem != Kind::done;
    if (inPart && written.made == 0) {
        return SteamShortcutOutcome::of(action, written.problem, written.path, written.reason);
    }
    SteamShortcutOutcome outcome =
        inPart ? SteamShortcutOutcome::of(action, Kind::partlyWritten, written.path, written.reason)
               : SteamShortcutOutcome::of(action, Kind::done);
    std::set<const AccountFile*> left;
    // writeAccountFiles wrote writes[0..made) in order; the rest were not reached: with three
    // writes and made 1, the last two files' accounts go to accountsLeft.
    for (std::size_t next = written.made; next < writes.size(); ++next) {
        left.insert(writes[next].file);
    }
    // Walking `changed` keeps the files' order, and files that needed no write are never in
    // `left`.
    for (const AccountFile* file : changed) {
        if (left.contains(file)) {
            outcome.accountsLeft.push_back(file->account);
            continue;
        }
        outcome.accounts.push_back(file->account);
        done(*file);
    }
    return outcome;
}

std::string gridFolder(const AccountFile& file) {
    return joinPath(file.configFolder, "grid");
}

} // namespace

SteamShortcut launcherShortcut(SteamPackaging packaging, const LauncherStart& start) {
    // Flathub's Steam runs flatpak-spawn with --host and the quoted launcher path, starting in the
    // home folder; other kinds start the launcher directly in its own folder.
    if (packaging == SteamPackaging::flatpak) {
        return {steamShortcutName,
                quoted(flatpakSpawn),
                quoted(start.homeFolder),
                "--host " + quoted(start.launcherPath) + " " + optionWord(Option::fromSteam),
                {}};
    }
    return {steamShortcutName,
            quoted(start.launcherPath),
            quoted(removeLastPathComponent(start.launcherPath)),
            optionWord(Option::fromSteam),
            {}};
}

SteamShortcutOutcome addLauncherToSteam(const std::string& root, bool flatpakMayStartHostPrograms,
                                        const LauncherStart& start,
                                        const std::optional<RunningSteam>& running) {
    if (running) {
        SteamShortcutOutcome outcome = SteamShortcutOutcome::of(Action::add, Kind::steamRunning);
        outcome.running = *running;
        return outcome;
    }
    // The resolved path lets a link into a sandboxed Steam's folder be told by where it really
    // lies.
    const SteamPackaging packaging = steamPackagingOf(resolvedPath(root));
    if (packaging == SteamPackaging::snap) {
        return SteamShortcutOutcome::of(Action::add, Kind::snapCannotStart, root);
    }
    if (packaging == SteamPackaging::flatpak && !flatpakMayStartHostPrograms) {
        return SteamShortcutOutcome::of(Action::add, Kind::flatpakNeedsPermission, root);
    }
    if (!shortcutCanCarry(start.launcherPath)) {
        return SteamShortcutOutcome::of(Action::add, Kind::unusableLauncherPath,
                                        start.launcherPath);
    }
    std::vector<std::pair<SteamAccount, SteamPackaging>> accounts;
    for (SteamAccount& account : steamAccounts(root)) {
        accounts.emplace_back(std::move(account), packaging);
    }
    if (accounts.empty()) {
        return SteamShortcutOutcome::of(Action::add, Kind::noAccounts, root);
    }
    auto read = readAccountFiles(Action::add, accounts);
    if (auto* failure = std::get_if<SteamShortcutOutcome>(&read)) {
        return std::move(*failure);
    }
    std::map<const AccountFile*, std::uint32_t> appIds;
    std::vector<std::uint64_t> gameIds;
    SteamShortcutOutcome outcome = writeChanged(
        Action::add, start, std::get<std::vector<AccountFile>>(read),
        [&](AccountFile& file, const SteamShortcut& shortcut) {
            // Taken before putShortcut so the icon's grid name uses the id the entry keeps, or the
            // id a new entry gets.
            const std::uint32_t appId = shortcutAppIdIn(file.shortcuts, shortcut);
            SteamShortcut withIcon = shortcut;
            withIcon.icon = steamIconPath(start.artworkFolder, gridFolder(file), appId);
            putShortcut(file.shortcuts, withIcon);
            appIds[&file] = appId;
            return true;
        },
        [&](const AccountFile& file) {
            // done is called in the order accounts are pushed, so gameIds lines up with
            // outcome.accounts.
            const std::uint32_t appId = appIds[&file];
            copySteamArtwork(start.artworkFolder, gridFolder(file), appId);
            gameIds.push_back(shortcutGameId(appId));
        });
    outcome.gameIds = std::move(gameIds);
    return outcome;
}

SteamShortcutOutcome removeLauncherFromSteam(const std::vector<std::string>& roots,
                                             const LauncherStart& start,
                                             const std::optional<RunningSteam>& running) {
    if (running) {
        SteamShortcutOutcome outcome = SteamShortcutOutcome::of(Action::remove, Kind::steamRunning);
        outcome.running = *running;
        return outcome;
    }
    std::vector<std::pair<SteamAccount, SteamPackaging>> accounts;
    std::set<std::string> seen;
    for (const std::string& root : roots) {
        // Deduplicates by resolved path so a Steam reached through two roots, one a link to the
        // other, is read and written once.
        const std::string identity = resolvedPath(root);
        if (!seen.insert(identity).second) {
            continue;
        }
        for (SteamAccount& account : steamAccounts(root)) {
            // Each account gets its own root's packaging, so the entry sought has the form that
            // Steam would hold.
            accounts.emplace_back(std::move(account), steamPackagingOf(identity));
        }
    }
    auto read = readAccountFiles(Action::remove, accounts);
    if (auto* failure = std::get_if<SteamShortcutOutcome>(&read)) {
        return std::move(*failure);
    }
    std::map<const AccountFile*, std::vector<std::uint32_t>> removedAppIds;
    return writeChanged(
        Action::remove, start, std::get<std::vector<AccountFile>>(read),
        [&](AccountFile& file, const SteamShortcut& shortcut) {
            auto& removed = removedAppIds[&file];
            removed = removeShortcut(file.shortcuts, shortcut);
            // A file with none of the launcher's entries reports no change, so it is neither
            // written nor listed.
            return !removed.empty();
        },
        [&](const AccountFile& file) {
            // Several removed entries may have held different app ids; each one's matching artwork
            // goes.
            for (const std::uint32_t appId : removedAppIds[&file]) {
                removeSteamArtwork(start.artworkFolder, gridFolder(file), appId);
            }
        });
}
