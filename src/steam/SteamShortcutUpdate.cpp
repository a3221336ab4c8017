#include "steam/SteamShortcutUpdate.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "steam/SteamArtwork.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <sys/stat.h>
#include <variant>

namespace {

using Action = SteamShortcutOutcome::Action;
using Kind = SteamShortcutOutcome::Kind;

// Inside the Flathub runtime, where Steam runs.
constexpr const char* flatpakSpawn = "/usr/bin/flatpak-spawn";

SteamShortcutOutcome outcomeOf(Action action, Kind kind, std::string path = {},
                               std::string reason = {}) {
    SteamShortcutOutcome outcome;
    outcome.action = action;
    outcome.kind = kind;
    outcome.path = std::move(path);
    outcome.reason = std::move(reason);
    return outcome;
}

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// Steam hands the shortcut's command to a shell: a path stands in double quotes there.
bool shortcutCanCarry(const std::string& path) {
    return path.find_first_of("\"\\$`\n") == std::string::npos;
}

// One account's shortcuts.vdf, read and parsed before anything is written.
struct AccountFile {
    std::string account;
    std::string configFolder;
    SteamPackaging packaging = SteamPackaging::native;
    std::string path;                 // links resolved, so that a linked file stays linked
    std::optional<std::string> bytes; // nothing when there is no file yet
    KeyValueList shortcuts;
};

std::variant<AccountFile, SteamShortcutOutcome>
readAccountFile(Action action, const SteamAccount& account, SteamPackaging packaging) {
    AccountFile file{account.id, account.configFolder,
                     packaging,  resolvedPath(joinPath(account.configFolder, "shortcuts.vdf")),
                     {},         {}};
    errno = 0;
    file.bytes = readTextFileBytes(file.path);
    if (!file.bytes && pathExists(file.path)) {
        const int error = errno;
        return outcomeOf(action, Kind::unreadableFile, file.path,
                         error != 0 ? std::strerror(error)
                                    : "not a regular file, or larger than 16 MiB");
    }
    auto read = readShortcutsFile(file.bytes.value_or(std::string()));
    if (const auto* error = std::get_if<KeyValueError>(&read)) {
        return outcomeOf(action, Kind::unparsableFile, file.path, keyValueErrorText(*error));
    }
    file.shortcuts = std::move(std::get<KeyValueList>(read));
    return file;
}

// Every account's file of `accounts`, each with its Steam's packaging; the first failure instead.
std::variant<std::vector<AccountFile>, SteamShortcutOutcome>
readAccountFiles(Action action,
                 const std::vector<std::pair<SteamAccount, SteamPackaging>>& accounts) {
    std::vector<AccountFile> files;
    for (const auto& [account, packaging] : accounts) {
        auto read = readAccountFile(action, account, packaging);
        if (auto* failure = std::get_if<SteamShortcutOutcome>(&read)) {
            return std::move(*failure);
        }
        files.push_back(std::move(std::get<AccountFile>(read)));
    }
    return files;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The system's reason in a failure's text ("Permission denied: /a/b" for the path "/a/b").
std::string reasonOf(const std::string& failure, const std::string& path) {
    const std::string suffix = ": " + path;
    return failure.ends_with(suffix) ? failure.substr(0, failure.size() - suffix.size()) : failure;
}

// A path that could not be written, and the system's reason.
struct UnwritablePath {
    std::string path;
    std::string reason;
};

// Writes the file's new bytes, after the one backup of what it held before the first change when
// `backUp`.
[[nodiscard]] std::optional<UnwritablePath>
writeAccountFile(const AccountFile& file, const std::string& bytes, bool backUp) {
    const std::string backup = file.path + ".bak";
    const std::string folder = removeLastPathComponent(file.path);
    if (backUp && !exists(backup)) {
        if (const auto failure = writeFileAtomically(backup, *file.bytes)) {
            return UnwritablePath{backup, reasonOf(failure->message, backup)};
        }
    }
    if (const auto failure = createFolders(folder)) {
        return UnwritablePath{folder, reasonOf(failure->message, folder)};
    }
    if (const auto failure = writeFileAtomically(file.path, bytes)) {
        return UnwritablePath{file.path, reasonOf(failure->message, file.path)};
    }
    return std::nullopt;
}

// Writes each file whose shortcuts `change` changed, given the launcher's shortcut for the file's
// Steam, then calls `written` for it; the accounts written, or the first failure. What a file
// held is backed up when it held something of the user's, more than the launcher's own shortcut.
template <typename Change, typename Written>
SteamShortcutOutcome writeChanged(Action action, const LauncherStart& start,
                                  std::vector<AccountFile>& files, Change change, Written written) {
    SteamShortcutOutcome outcome = outcomeOf(action, Kind::done);
    for (AccountFile& file : files) {
        const SteamShortcut shortcut = launcherShortcut(file.packaging, start);
        const bool backUp = file.bytes && holdsMoreThan(file.shortcuts, shortcut);
        if (!change(file, shortcut)) {
            continue;
        }
        const std::string bytes = writeKeyValues(file.shortcuts);
        if (bytes != file.bytes) {
            if (const auto failure = writeAccountFile(file, bytes, backUp)) {
                return outcomeOf(action, Kind::writeFailed, failure->path, failure->reason);
            }
        }
        written(file);
        outcome.accounts.push_back(file.account);
    }
    return outcome;
}

std::string gridFolder(const AccountFile& file) {
    return joinPath(file.configFolder, "grid");
}

} // namespace

SteamShortcut launcherShortcut(SteamPackaging packaging, const LauncherStart& start) {
    if (packaging == SteamPackaging::flatpak) {
        return {steamShortcutName,
                quoted(flatpakSpawn),
                quoted(start.homeFolder),
                "--host " + quoted(start.launcherPath) + " " + fromSteamOption,
                {}};
    }
    return {steamShortcutName,
            quoted(start.launcherPath),
            quoted(removeLastPathComponent(start.launcherPath)),
            fromSteamOption,
            {}};
}

SteamShortcutOutcome addLauncherToSteam(const std::string& root, bool flatpakMayStartHostPrograms,
                                        const LauncherStart& start,
                                        const std::optional<RunningSteam>& running) {
    if (running) {
        SteamShortcutOutcome outcome = outcomeOf(Action::add, Kind::steamRunning);
        outcome.running = *running;
        return outcome;
    }
    const SteamPackaging packaging = steamPackagingOf(resolvedPath(root));
    if (packaging == SteamPackaging::snap) {
        return outcomeOf(Action::add, Kind::snapCannotStart, root);
    }
    if (packaging == SteamPackaging::flatpak && !flatpakMayStartHostPrograms) {
        return outcomeOf(Action::add, Kind::flatpakNeedsPermission, root);
    }
    if (!shortcutCanCarry(start.launcherPath)) {
        return outcomeOf(Action::add, Kind::unusableLauncherPath, start.launcherPath);
    }
    std::vector<std::pair<SteamAccount, SteamPackaging>> accounts;
    for (SteamAccount& account : steamAccounts(root)) {
        accounts.emplace_back(std::move(account), packaging);
    }
    if (accounts.empty()) {
        return outcomeOf(Action::add, Kind::noAccounts, root);
    }
    auto read = readAccountFiles(Action::add, accounts);
    if (auto* failure = std::get_if<SteamShortcutOutcome>(&read)) {
        return std::move(*failure);
    }
    std::vector<std::uint64_t> gameIds;
    SteamShortcutOutcome outcome = writeChanged(
        Action::add, start, std::get<std::vector<AccountFile>>(read),
        [&](AccountFile& file, const SteamShortcut& shortcut) {
            const std::uint32_t appId = shortcutAppIdIn(file.shortcuts, shortcut);
            copySteamArtwork(start.artworkFolder, gridFolder(file), appId);
            SteamShortcut withIcon = shortcut;
            withIcon.icon = steamIconPath(start.artworkFolder, gridFolder(file), appId);
            putShortcut(file.shortcuts, withIcon);
            gameIds.push_back(shortcutGameId(appId));
            return true;
        },
        [](const AccountFile&) {});
    outcome.gameIds = std::move(gameIds);
    return outcome;
}

SteamShortcutOutcome removeLauncherFromSteam(const std::vector<std::string>& roots,
                                             const LauncherStart& start,
                                             const std::optional<RunningSteam>& running) {
    if (running) {
        SteamShortcutOutcome outcome = outcomeOf(Action::remove, Kind::steamRunning);
        outcome.running = *running;
        return outcome;
    }
    std::vector<std::pair<SteamAccount, SteamPackaging>> accounts;
    std::set<std::string> seen;
    for (const std::string& root : roots) {
        const std::string identity = resolvedPath(root);
        if (!seen.insert(identity).second) {
            continue;
        }
        for (SteamAccount& account : steamAccounts(root)) {
            accounts.emplace_back(std::move(account), steamPackagingOf(identity));
        }
    }
    auto read = readAccountFiles(Action::remove, accounts);
    if (auto* failure = std::get_if<SteamShortcutOutcome>(&read)) {
        return std::move(*failure);
    }
    std::map<std::string, std::vector<std::uint32_t>> removedAppIds; // by account
    return writeChanged(
        Action::remove, start, std::get<std::vector<AccountFile>>(read),
        [&](AccountFile& file, const SteamShortcut& shortcut) {
            auto& removed = removedAppIds[file.account];
            removed = removeShortcut(file.shortcuts, shortcut);
            return !removed.empty();
        },
        [&](const AccountFile& file) {
            for (const std::uint32_t appId : removedAppIds[file.account]) {
                removeSteamArtwork(start.artworkFolder, gridFolder(file), appId);
            }
        });
}
