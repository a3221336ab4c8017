#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/IniText.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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
bool moveAside(const std::string& filePath) {
    for (int number = 1; number <= backupNamesTried; ++number) {
        if (::renameat2(AT_FDCWD, filePath.c_str(), AT_FDCWD, backupName(filePath, number).c_str(),
                        RENAME_NOREPLACE) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// Writes `text` under the first free backup name, unless a backup already holds exactly it: a
// text is kept once, however often the launcher starts, and older backups are never replaced.
bool keepAside(const std::string& filePath, const std::string& text) {
    for (int number = 1; number <= backupNamesTried; ++number) {
        const std::string backup = backupName(filePath, number);
        if (readTextFileBytes(backup) == text) {
            return true;
        }
        const int to =
            ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (to < 0 && errno == EEXIST) {
            continue;
        }
        const bool written = to >= 0 && writeAll(to, text.data(), text.size()) && ::fsync(to) == 0;
        return to >= 0 && ::close(to) == 0 && written;
    }
    return false;
}

// Something other than a regular file, after following links: a FIFO, a device, a folder.
bool isSomethingElseThanAFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

} // namespace

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {}

SettingsStore::~SettingsStore() = default;

std::optional<std::string> SettingsStore::stored(const char* key) const {
    // Such an entry holds no settings, and opening it could wait forever (a FIFO).
    if (isSomethingElseThanAFile(filePath_)) {
        return std::nullopt;
    }
    const auto text = readTextFileBytes(filePath_);
    return text ? iniValue(*text, key) : std::nullopt;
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

void SettingsStore::write(const TextSetting& setting, const std::string& value) {
    store(setting.key, value);
}

void SettingsStore::write(const BoolSetting& setting, bool value) {
    store(setting.key, value ? "true" : "false");
}

void SettingsStore::store(const char* key, const std::string& value) {
    // What stands in place of the file (a FIFO, a folder, a link to one) is moved aside, never
    // written through.
    if (isSomethingElseThanAFile(filePath_) &&
        (!moveAside(filePath_) || isSomethingElseThanAFile(filePath_))) {
        return; // it could not be moved aside, so nothing can be stored
    }
    const auto read = readTextFileBytes(filePath_);
    // A file that cannot be read whole (too large to be settings, unreadable) is moved aside:
    // a new file is never written from a part of it.
    if (!read && ::access(filePath_.c_str(), F_OK) == 0 && !moveAside(filePath_)) {
        return;
    }
    const std::string text = read.value_or(std::string{});
    // Lines are kept as they are, but a text that another program writing this file would not
    // keep (comments, notes, bytes that are not UTF-8) is also kept aside once, before the first
    // write: nothing the user wrote can be lost without a copy.
    if (!textKeptAside_ && iniHasUnkeptText(text)) {
        if (!keepAside(filePath_, text)) {
            return;
        }
    }
    textKeptAside_ = true;
    createFolders(removeLastPathComponent(filePath_));
    writeFileAtomically(filePath_, withIniValue(text, key, value));
}
