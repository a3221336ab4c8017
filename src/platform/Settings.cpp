#include "platform/Settings.h"

#include <QSettings>
#include <QVariant>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    damaged_ = settings_->status() == QSettings::FormatError;
    if (damaged_) {
        settings_->clear();
    }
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
    // The entry itself is moved, never what a link points to.
    const std::string kept = filePath_ + ".damaged";
    ::unlink(kept.c_str());
    ::rename(filePath_.c_str(), kept.c_str());
    if (isSomethingElseThanAFile(filePath_)) {
        return false; // it could not be moved aside, so nothing can be stored
    }
    settings_ =
        std::make_unique<QSettings>(QString::fromStdString(filePath_), QSettings::IniFormat);
    damaged_ = false;
    return true;
}
