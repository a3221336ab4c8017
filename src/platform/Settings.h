#pragma once

#include "platform/Failure.h"

#include <optional>
#include <string>

// One declared setting: its key, type and default, named once.
struct TextSetting {
    const char* key;
    const char* defaultValue;
};
struct BoolSetting {
    const char* key;
    bool defaultValue;
};

// The per-user settings store, an INI file. Reading returns the stored value, exactly the text
// that was written (a value with commas included), or the default when none is stored; reading
// never writes. Every write replaces the file atomically at once, changing only the line of its
// key. A file holding what other programs writing it would drop or change (comments, notes,
// bytes that are not UTF-8) is kept beside it before the first write (".damaged", or
// ".damaged-2" and on where older backups are), once for each such text. A FIFO, a link or a
// folder in its place reads as defaults and is moved aside the same way before the first write. The
// path keeps its exact bytes. Main thread only.
class SettingsStore {
  public:
    explicit SettingsStore(std::string filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::string read(const TextSetting& setting) const;
    bool read(const BoolSetting& setting) const;
    // A write that fails says why and leaves the file as it was.
    [[nodiscard]] std::optional<Failure> write(const TextSetting& setting,
                                               const std::string& value);
    [[nodiscard]] std::optional<Failure> write(const BoolSetting& setting, bool value);

    const std::string& filePath() const { return filePath_; }

  private:
    // The text stored under `key`; nothing when there is none or no file could be read.
    std::optional<std::string> stored(const char* key) const;
    [[nodiscard]] std::optional<Failure> store(const char* key, const std::string& value);

    std::string filePath_;
    bool textKeptAside_ = false;
};
