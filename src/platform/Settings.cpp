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
bool moveAside(const std::string& filePath) {
    for (int number = 1; number <= backupNamesTried; ++number) {
        const int error = os::renameWithoutReplacing(filePath, backupName(filePath, number));
        if (error == 0) {
            return true;
        }
        if (error != EEXIST) {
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
        Descriptor to(
            ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!to.valid()) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        const bool written = writeAll(to.get(), text.data(), text.size()) && ::fsync(to.get()) == 0;
        return ::close(to.release()) == 0 && written;
    }
    return false;
}

} // namespace

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {}

SettingsStore::~SettingsStore() = default;

std::optional<std::string> SettingsStore::stored(const char* key) const {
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
    auto text = readTextFileBytes(filePath_);
    // What cannot be read whole in place of the file (a FIFO, a folder, a link to one, a file too
    // large to be settings) is moved aside: never written through, never rewritten from a part.
    if (!text) {
        if (pathExists(filePath_) && (!moveAside(filePath_) || pathExists(filePath_))) {
            return; // it could not be moved aside, so nothing can be stored
        }
        createFolders(removeLastPathComponent(filePath_));
        text.emplace();
    }
    // Lines are kept as they are, but a text that another program writing this file would not
    // keep (comments, notes, bytes that are not UTF-8) is also kept aside once, before the first
    // write: nothing the user wrote can be lost without a copy.
    if (!textKeptAside_ && iniHasUnkeptText(*text)) {
        if (!keepAside(filePath_, *text)) {
            return;
        }
    }
    textKeptAside_ = true;
    writeFileAtomically(filePath_, withIniValue(*text, key, value));
}
