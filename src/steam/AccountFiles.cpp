/*
 * Reads each account's shortcuts.vdf into an AccountFile, stopping at the first account whose file
 * cannot be read or parsed. Writes changes in three passes: it checks write access to every file
 * that existed when read, prepares each new file and its backup beside its target, then commits
 * them change by change. A failure in any pass stops there, and the count in AccountFileWrites
 * says how many changes were committed in full.
 */
#include "steam/AccountFiles.h"

#include "platform/FileReplacement.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "steam/Shortcuts.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Action = SteamShortcutOutcome::Action;
using Kind = SteamShortcutOutcome::Kind;

// A new file's permissions, as Steam's own files have them.
constexpr mode_t newFileMode = 0644;

// When `place` is a link to nothing: what it names, or why that cannot be looked at.
std::optional<SteamShortcutOutcome> linkToNothing(Action action, const std::string& place) {
    const auto target = symbolicLinkTarget(place);
    struct stat info {};
    // `stat` follows the link; when the place is not a link, or the link leads somewhere, there is
    // nothing to report.
    if (!target || ::stat(place.c_str(), &info) == 0) {
        return std::nullopt;
    }
    const int error = errno;
    // Only a missing target counts as a link to nothing; any other error means the place cannot be
    // looked at.
    if (error != ENOENT && error != ENOTDIR) {
        return SteamShortcutOutcome::of(action, Kind::unreadableFile, place, std::strerror(error));
    }
    SteamShortcutOutcome outcome = SteamShortcutOutcome::of(action, Kind::linkTargetMissing, place);
    outcome.linkTarget = *target;
    return outcome;
}

std::variant<AccountFile, SteamShortcutOutcome>
readAccountFile(Action action, const SteamAccount& account, SteamPackaging packaging) {
    const std::string place = joinPath(account.configFolder, "shortcuts.vdf");
    if (auto refusal = linkToNothing(action, place)) {
        return std::move(*refusal);
    }
    AccountFile file{account.id, account.configFolder, packaging, resolvedPath(place), {}, {}};
    // errno is cleared so that, after a read that gives nothing, 0 means the file was refused
    // rather than a call failing.
    errno = 0;
    file.bytes = readTextFileBytes(file.path);
    // A file that does not exist is no failure: it is parsed from an empty text.
    if (!file.bytes && pathExists(file.path)) {
        const int error = errno;
        return SteamShortcutOutcome::of(action, Kind::unreadableFile, file.path,
                                        error != 0 ? std::strerror(error)
                                                   : "not a regular file, or larger than 16 MiB");
    }
    auto read = readShortcutsFile(file.bytes.value_or(std::string()));
    if (const auto* error = std::get_if<KeyValueError>(&read)) {
        return SteamShortcutOutcome::of(action, Kind::unparsableFile, file.path,
                                        keyValueErrorText(*error));
    }
    file.shortcuts = std::move(std::get<KeyValueList>(read));
    return file;
}

bool exists(const std::string& path) {
    struct stat info {};
    // `lstat` does not follow links, so a link that leads nowhere still counts as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

// The permissions of the file at `path`; a new file's when there is none.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    // Only the permission bits are kept, and `stat` follows a link to its target's mode.
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : newFileMode;
}

// The system's reason in a failure's text ("Permission denied: /a/b" for the path "/a/b").
std::string reasonOf(const std::string& failure, const std::string& path) {
    const std::string suffix = ": " + path;
    // A failure whose text does not end with ": " and the path is returned whole.
    return failure.ends_with(suffix) ? failure.substr(0, failure.size() - suffix.size()) : failure;
}

AccountFileWrites notWritten(std::size_t made, const std::string& path, const Failure& failure) {
    return {made, Kind::writeFailed, path, reasonOf(failure.message, path)};
}

// One change made ready: its backup, when one is to be made, then its file.
struct PreparedChange {
    std::optional<FileReplacement> backup;
    std::optional<FileReplacement> file;
};

// Writes the change's new file, and its backup, beside the file they are for.
std::variant<PreparedChange, AccountFileWrites> prepare(const AccountFileChange& change) {
    const std::string& path = change.file->path;
    const mode_t mode = modeOf(path);
    const std::string folder = removeLastPathComponent(path);
    if (const auto failure = createFolders(folder)) {
        return notWritten(0, folder, *failure);
    }
    PreparedChange prepared;
    const std::string backup = path + ".bak";
    // A backup is made only when asked, when the file existed when read, and when no ".bak" is
    // there yet, so an earlier backup is never replaced.
    if (change.backUp && change.file->bytes && !exists(backup)) {
        auto written = FileReplacement::prepare(backup, *change.file->bytes, mode);
        if (const auto* failure = std::get_if<Failure>(&written)) {
            return notWritten(0, backup, *failure);
        }
        prepared.backup.emplace(std::move(std::get<FileReplacement>(written)));
    }
    auto written = FileReplacement::prepare(path, change.bytes, mode);
    if (const auto* failure = std::get_if<Failure>(&written)) {
        return notWritten(0, path, *failure);
    }
    prepared.file.emplace(std::move(std::get<FileReplacement>(written)));
    return prepared;
}

} // namespace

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

AccountFileWrites writeAccountFiles(const std::vector<AccountFileChange>& changes) {
    for (const AccountFileChange& change : changes) {
        const std::string& path = change.file->path;
        // Only files that existed when read are checked; a new file has nothing to check yet.
        // AT_EACCESS checks with the effective ids.
        if (change.file->bytes && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
            return {0, Kind::readOnlyFile, path, std::strerror(errno)};
        }
    }
    // Every change is prepared before any is committed, so a failure in preparing replaces no
    // target file and reports 0 made.
    std::vector<PreparedChange> ready;
    for (const AccountFileChange& change : changes) {
        auto prepared = prepare(change);
        if (auto* failure = std::get_if<AccountFileWrites>(&prepared)) {
            return std::move(*failure);
        }
        ready.push_back(std::move(std::get<PreparedChange>(prepared)));
    }
    // `made` counts changes committed in full: a failure in the third change's backup or file
    // reports 2.
    for (std::size_t made = 0; made < ready.size(); ++made) {
        const std::string& path = changes[made].file->path;
        // The backup is committed before its file, so the old bytes are saved before they are
        // replaced.
        if (ready[made].backup) {
            if (const auto failure = ready[made].backup->commit()) {
                return notWritten(made, path + ".bak", *failure);
            }
        }
        if (const auto failure = ready[made].file->commit()) {
            return notWritten(made, path, *failure);
        }
    }
    // Reaching here, every change had its backup, when any, and its file committed.
    return {changes.size(), Kind::done, {}, {}};
}
