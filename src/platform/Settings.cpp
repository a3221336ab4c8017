#include "platform/Settings.h"

#include <QFile>
#include <QSettings>
#include <QVariant>

#include <sys/stat.h>

namespace {

bool isFifo(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

} // namespace

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {
    // Opening a FIFO would wait for a writer that never comes. It holds no settings: treat it
    // like a damaged file, without opening it.
    if (isFifo(filePath_)) {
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
    const QString path = QString::fromStdString(filePath_);
    const QString kept = path + QLatin1String(".damaged");
    QFile::remove(kept);
    QFile::rename(path, kept);
    if (isFifo(filePath_)) {
        return false; // it could not be moved aside, so nothing can be stored
    }
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    damaged_ = false;
    return true;
}
