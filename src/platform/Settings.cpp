#include "platform/Settings.h"

#include <QSettings>
#include <QVariant>

#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names a damaged file is kept under: "<file>.damaged", then "<file>.damaged-2" and on.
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

// Copies the regular file at `filePath` to the first free backup name; never replaces an older
// backup.
bool copyAside(const std::string& filePath) {
    const int from = openRegularFile(filePath);
    if (from < 0) {
        return false;
    }
    int to = -1;
    for (int number = 1; to < 0 && number <= backupNamesTried; ++number) {
        to = ::open(backupName(filePath, number).c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (to < 0 && errno != EEXIST) {
            break;
        }
    }
    const bool copied = to >= 0 && copyRest(from, to) && ::fsync(to) == 0;
    ::close(from);
    if (to >= 0 && ::close(to) != 0) {
        return false;
    }
    return copied;
}

// Something other than a regular file, after following links: a FIFO, a device, a folder.
bool isSomethingElseThanAFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

} // namespace

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {
    // Such an entry holds no settings, and opening it could wait forever (a FIFO) or never end
    // (a device); writing over it would replace what a link points to. Treat it like a damaged
    // file, without opening it: it is moved aside before the first write.
    if (isSomethingElseThanAFile(filePath_)) {
        damaged_ = true;
        return;
    }
    settings_ =
        std::make_unique<QSettings>(QString::fromStdString(filePath_), QSettings::IniFormat);
    // A damaged file still gives every value that could be read.
    damaged_ = settings_->status() == QSettings::FormatError;
}

SettingsStore::~SettingsStore() = default;

QVariant SettingsStore::stored(const char* key) const {
    return settings_ ? settings_->value(QLatin1String(key)) : QVariant();
}

std::string SettingsStore::read(const TextSetting& setting) const {
    const QVariant value = stored(setting.key);
    if (value.typeId() != QMetaType::QString) {
        return setting.defaultValue;
    }
    return value.toString().toStdString();
}

bool SettingsStore::read(const BoolSetting& setting) const {
    const QVariant value = stored(setting.key);
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("true")) {
            return true;
        }
        if (text == QLatin1String("false")) {
            return false;
        }
    }
    return setting.defaultValue;
}

void SettingsStore::write(const TextSetting& setting, const std::string& value) {
    if (!prepareForWrite()) {
        return;
    }
    settings_->setValue(QLatin1String(setting.key), QString::fromStdString(value));
    settings_->sync();
}

void SettingsStore::write(const BoolSetting& setting, bool value) {
    if (!prepareForWrite()) {
        return;
    }
    settings_->setValue(QLatin1String(setting.key), value);
    settings_->sync();
}

bool SettingsStore::prepareForWrite() {
    if (!damaged_) {
        return true;
    }
    if (settings_) {
        // The next write replaces the file with what could be read; its text is kept first.
        if (!copyAside(filePath_)) {
            return false;
        }
        damaged_ = false;
        return true;
    }
    // The entry itself is moved, never what a link points to.
    if (!moveAside(filePath_) || isSomethingElseThanAFile(filePath_)) {
        return false; // it could not be moved aside, so nothing can be stored
    }
    settings_ =
        std::make_unique<QSettings>(QString::fromStdString(filePath_), QSettings::IniFormat);
    damaged_ = false;
    return true;
}
