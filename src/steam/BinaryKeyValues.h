#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Steam's binary key-value format, as in a Steam account's shortcuts.vdf: a list of named values,
// each a type byte, a NUL-terminated name and the value. A map's value is a further list that ends
// with the byte 0x08; the file's top-level list ends the same way.
//
// The values keep the bytes they were read from (numbers little-endian, strings without their
// NUL), so that a list written back gives the very bytes it was read from, every name, order and
// type that Steam or another program put there included.

enum class KeyValueType : std::uint8_t {
    map = 0x00,
    string = 0x01,
    int32 = 0x02,
    float32 = 0x03,
    pointer = 0x04,
    color = 0x06,
    uint64 = 0x07,
    int64 = 0x0a,
};

// The byte that ends a map and the file's top-level list.
inline constexpr char keyValueListEnd = 0x08;

// Maps nested deeper than this are refused when read: Steam's own files nest four deep.
inline constexpr std::size_t keyValueDepthLimit = 64;

// One named value. `value` holds a scalar's bytes as they stand in the file (a string without its
// NUL, a number's four or eight bytes); `entries` a map's values in file order.
struct KeyValue {
    KeyValueType type = KeyValueType::string;
    std::string name;
    std::string value;
    std::vector<KeyValue> entries;

    static KeyValue string(std::string name, std::string text);
    static KeyValue int32(std::string name, std::int32_t number);
    static KeyValue map(std::string name, std::vector<KeyValue> entries = {});

    // The number of an int32 value; nothing for any other type.
    std::optional<std::int32_t> asInt32() const;

    bool operator==(const KeyValue&) const = default;
};

using KeyValueList = std::vector<KeyValue>;

// Where and why bytes are not a key-value list.
struct KeyValueError {
    std::size_t offset = 0; // of the byte that could not be read
    std::string reason;
};

// "at byte 12: a string runs past the end of the file"
std::string keyValueErrorText(const KeyValueError& error);

// The top-level list held in `bytes`, which must end with the list's end byte and nothing after
// it. Reads no byte outside `bytes`, whatever they hold, and nests no deeper than
// `keyValueDepthLimit`.
std::variant<KeyValueList, KeyValueError> readKeyValues(std::string_view bytes);

// The bytes of a top-level list: what `readKeyValues` reads back as `list`. Each string and name
// must hold no NUL byte, each scalar the size of its type.
std::string writeKeyValues(const KeyValueList& list);

// The first entry of `list` with this name, compared as Steam compares names (ASCII letters in
// either case); nothing when there is none.
KeyValue* findKeyValue(KeyValueList& list, std::string_view name);
const KeyValue* findKeyValue(const KeyValueList& list, std::string_view name);
