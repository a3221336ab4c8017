#pragma once

#include "platform/Failure.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/IniText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One declared setting: its key, type and default, named once.
struct TextSetting {
    const char* key;
    const char* defaultValue;
};
struct BoolSetting {
    const char* key;
    bool defaultValue;
};

// One option of a choice and the name it is stored under.
template <typename Choice> struct ChoiceName {
    Choice choice;
    const char* name;
};

// A choice among fixed options, each stored under its name in the table beside the key.
template <typename Choice, std::size_t Count> struct ChoiceSetting {
    const char* key;
    Choice defaultValue;
    std::array<ChoiceName<Choice>, Count> names;

    constexpr const char* nameOf(Choice choice) const {
        for (const ChoiceName<Choice>& option : names) {
            if (option.choice == choice) {
                return option.name;
            }
        }
        return names.front().name; // unreachable: every option is in the table
    }
    // The option stored under exactly `name`; nothing for a name no option has.
    constexpr std::optional<Choice> named(std::string_view name) const {
        for (const ChoiceName<Choice>& option : names) {
            if (name == option.name) {
                return option.choice;
            }
        }
        return std::nullopt;
    }
};

// The per-user settings store, an INI file. Reading returns the stored value, exactly the text
// that was written (a value with commas included), or the default when none is stored; reading
// never writes. Reads come from the file as last read or written here, which is read again when
// its identity (platform/FileIdentity.h) shows that another program changed or replaced it, or
// while the file has changed too recently for its identity to show a further change. Every
// write replaces the file atomically at once, changing only the line of its key, and keeps what
// others wrote to the file since it was last read; a write of the value the line holds already
// leaves the file untouched. A file holding what other programs writing it
// would drop or change (comments, notes, bytes that are not UTF-8) is kept beside it before the
// first write (".damaged", or ".damaged-2" and on where older backups are), once for each such
// text. A FIFO, a link or a folder in its place reads as defaults and is moved aside the same way
// before the first write. The path keeps its exact bytes. A failed write says why and leaves the
// file as it was. Main thread only.
class SettingsStore {
  public:
    explicit SettingsStore(std::string filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::string read(const TextSetting& setting) const;
    bool read(const BoolSetting& setting) const;
    // Nothing when the stored name is of no option: it stays stored as it is until a write.
    template <typename Choice, std::size_t Count>
    std::optional<Choice> read(const ChoiceSetting<Choice, Count>& setting) const {
        const std::optional<std::string> name = stored(setting.key);
        return name ? setting.named(*name) : setting.defaultValue;
    }

    [[nodiscard]] std::optional<Failure> write(const TextSetting& setting,
                                               const std::string& value);
    [[nodiscard]] std::optional<Failure> write(const BoolSetting& setting, bool value);
    template <typename Choice, std::size_t Count>
    [[nodiscard]] std::optional<Failure> write(const ChoiceSetting<Choice, Count>& setting,
                                               Choice value) {
        return store(setting.key, setting.nameOf(value));
    }

    const std::string& filePath() const { return filePath_; }

  private:
    // The file as it was when last read or written here.
    struct Snapshot {
        std::optional<FileIdentity> identity; // nothing: nothing was there
        // Whether a change after the snapshot is sure to change the identity (settledBefore).
        bool settled = false;
        std::optional<std::string> text; // nothing: no file could be read whole
        IniValues values;
    };

    // The snapshot of the file as it is now: the last one while the file's identity is the one
    // it was taken at and was settled then, else the file read again.
    const Snapshot& current() const;
    static Snapshot snapshotOf(std::optional<FileIdentity> identity, std::int64_t momentNs,
                               std::optional<std::string> text);
    // The text stored under `key`; nothing when there is none or no file could be read.
    std::optional<std::string> stored(const char* key) const;
    [[nodiscard]] std::optional<Failure> store(const char* key, const std::string& value);

    std::string filePath_;
    mutable std::optional<Snapshot> snapshot_;
    bool textKeptAside_ = false;
};
