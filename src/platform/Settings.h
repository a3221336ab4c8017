#pragma once

#include <memory>
#include <string>

class QSettings;
class QVariant;

// One declared setting: its key, type and default, named once.
struct TextSetting {
    const char* key;
    const char* defaultValue;
};
struct BoolSetting {
    const char* key;
    bool defaultValue;
};

// The per-user settings store, an INI file. Reading returns the stored value, or the default when
// none is stored or the stored one cannot be read; reading never writes. Every write reaches the
// disk at once. A damaged file gives every value that could be read; before the first write over
// it, its text is kept beside it (".damaged", or ".damaged-2" and on where older backups are), so
// nothing the user had is lost silently. A FIFO, a link or a folder in its place reads as
// defaults and is moved aside the same way before the first write.
// Main thread only.
class SettingsStore {
  public:
    explicit SettingsStore(std::string filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::string read(const TextSetting& setting) const;
    bool read(const BoolSetting& setting) const;
    void write(const TextSetting& setting, const std::string& value);
    void write(const BoolSetting& setting, bool value);

    const std::string& filePath() const { return filePath_; }

  private:
    // Moves a damaged file aside before the first write; false when nothing can be stored.
    bool prepareForWrite();
    // The value stored under `key`; invalid when there is none or no file could be opened.
    QVariant stored(const char* key) const;

    std::string filePath_;
    std::unique_ptr<QSettings> settings_;
    bool damaged_ = false;
};
