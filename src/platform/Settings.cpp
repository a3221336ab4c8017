#include "platform/Settings.h"

#include <QFile>
#include <QSettings>

SettingsStore::SettingsStore(std::string filePath)
    : filePath_(std::move(filePath)),
      settings_(
          std::make_unique<QSettings>(QString::fromStdString(filePath_), QSettings::IniFormat)) {
    damaged_ = settings_->status() == QSettings::FormatError;
    if (damaged_) {
        settings_->clear();
    }
}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::read(const TextSetting& setting) const {
    const QVariant value = settings_->value(QLatin1String(setting.key));
    if (value.typeId() != QMetaType::QString) {
        return setting.defaultValue;
    }
    return value.toString().toStdString();
}

bool SettingsStore::read(const BoolSetting& setting) const {
    const QVariant value = settings_->value(QLatin1String(setting.key));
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
    prepareForWrite();
    settings_->setValue(QLatin1String(setting.key), QString::fromStdString(value));
    settings_->sync();
}

void SettingsStore::write(const BoolSetting& setting, bool value) {
    prepareForWrite();
    settings_->setValue(QLatin1String(setting.key), value);
    settings_->sync();
}

void SettingsStore::prepareForWrite() {
    if (!damaged_) {
        return;
    }
    const QString path = QString::fromStdString(filePath_);
    const QString kept = path + QLatin1String(".damaged");
    QFile::remove(kept);
    QFile::rename(path, kept);
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    damaged_ = false;
}
