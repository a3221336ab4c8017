#include "platform/Settings.h"

#include "platform/Descriptor.h"
#include "platform/Files.h"
#include "platform/IniText.h"
#include "platform/Os.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The names a file's text is kept under: "<file>.damaged", then "<file>.damaged-2" and on.
std::string backupName(const std::string& filePath, int number) {
    const std::string name = filePath + ".damaged";
    return number == 1 ? name : name + "-" + std::to_string(number);
}

constexpr int backupNamesTried = 10000;

// Moves the entry at `filePath` itself (never what a link points to) to the first free backup
// name; never replaces an older backup.
[[nodiscard]] std::optional<Failure> moveAside(const std::string& filePath) {
    for (int number = 1; number <= backupNamesTried; ++number) {
        const int error = os::renameWithoutReplacing(filePath, backupName(filePath, number));
        if (error == 0) {
            return std::nullopt;
        }
        if (error != EEXIST) {
            return systemFailure(error, filePath);
        }
    }
    return systemFailure(EEXIST, backupName(filePath, backupNamesTried));
}

// Writes `text` under the first free backup name, unless a backup already holds exactly it: a
// text is kept once, however often the launcher starts, and older backups are never replaced.
[[nodiscard]] std::optional<Failure> keepAside(const std::string& filePath,
                                               const std::string& text) {
    for (int number = 1; number <= backupNamesTried; ++number) {
        const std::string backup = backupName(filePath, number);
        if (readTextFileBytes(backup) == text) {
            return std::nullopt;
        }
        Descriptor to(
            ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!to.valid()) {
            if (errno == EEXIST) {
                continue;
            }
            return systemFailure(errno, backup);
        }
        const bool written = writeAll(to.get(), text.data(), text.size()) && ::fsync(to.get()) == 0;
        const int writeError = errno;
        if (::close(to.release()) != 0) {
            return systemFailure(errno, backup);
        }
        if (!written) {
            return systemFailure(writeError, backup);
        }
        return std::nullopt;
    }
    return systemFailure(EEXIST, backupName(filePath, backupNamesTried));
}

} // namespace

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {}

SettingsStore::~SettingsStore() = default;

SettingsStore::Snapshot SettingsStore::snapshotOf(std::optional<FileIdentity> identity,
                                                  std::int64_t momentNs,
                                                  std::optional<std::string> text) {
    const bool settled = !identity || settledBefore(*identity, momentNs);
    IniValues values = text ? iniValues(*text) : IniValues{};
    return Snapshot{identity, settled, std::move(text), std::move(values)};
}

const SettingsStore::Snapshot& SettingsStore::current() const {
    // The identity is taken before the text is read: a change between the two reads the file
    // again next time, since its identity then differs from the one kept.
    const std::int64_t moment = wallClockNs();
    std::optional<FileIdentity> identity = fileIdentityAt(filePath_);
    if (!snapshot_ || !snapshot_->settled || snapshot_->identity != identity) {
        snapshot_ = snapshotOf(identity, moment, readTextFileBytes(filePath_));
    }
    return *snapshot_;
}

std::optional<std::string> SettingsStore::stored(const char* key) const {
    const IniValues& values = current().values;
    const auto found = values.find(std::string_view(key));
    return found == values.end() ? std::nullopt : found->second;
}

std::string SettingsStore::read(const TextSetting& setting) const {
    return stored(setting.key).value_or(setting.defaultValue);
}

bool SettingsStore::read(const BoolSetting& setting) const {
    const auto text = stored(setting.key);
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return setting.defaultValue;
}

std::optional<Failure> SettingsStore::write(const TextSetting& setting, const std::string& value) {
    return store(setting.key, value);
}

std::optional<Failure> SettingsStore::write(const BoolSetting& setting, bool value) {
    return store(setting.key, value ? "true" : "false");
}

std::optional<Failure> SettingsStore::store(const char* key, const std::string& value) {
    // What others wrote since the last read is kept: the file is read again when it changed.
    std::optional<std::string> text = current().text;
    // What cannot be read whole in place of the file (a FIFO, a folder, a link to one, a file too
    // large to be settings) is moved aside: never written through, never rewritten from a part.
    if (!text) {
        if (pathExists(filePath_)) {
            if (std::optional<Failure> notMoved = moveAside(filePath_)) {
                return notMoved;
            }
            if (pathExists(filePath_)) {
                return systemFailure(EEXIST, filePath_); // something took its place at once
            }
        }
        if (std::optional<Failure> noFolder = createFolders(removeLastPathComponent(filePath_))) {
            return noFolder;
        }
        text.emplace();
    }
    std::string written = withIniValue(*text, key, value);
    // A value stored already, line for line, leaves the file as it is: nothing to write or keep.
    if (written == *text) {
        return std::nullopt;
    }
    // Lines are kept as they are, but a text that another program writing this file would not
    // keep (comments, notes, bytes that are not UTF-8) is also kept aside once, before the first
    // write: nothing the user wrote can be lost without a copy.
    if (!textKeptAside_ && iniHasUnkeptText(*text)) {
        if (std::optional<Failure> notKept = keepAside(filePath_, *text)) {
            return notKept;
        }
    }
    textKeptAside_ = true;
    if (std::optional<Failure> notWritten = writeFileAtomically(filePath_, written)) {
        return notWritten;
    }
    snapshot_ = snapshotOf(fileIdentityAt(filePath_), wallClockNs(), std::move(written));
    return std::nullopt;
}
