/*
 * Turns Steam's binary key-value bytes into a tree of KeyValue lists and back, keeping each scalar
 * as its raw bytes so that a list that was read and is written again yields the same bytes.
 * readKeyValues walks the input with an explicit stack of open lists and checks each type byte,
 * name terminator and value length against the end of the input. writeKeyValues mirrors that
 * through the recursive appendList. The int32 factory and asInt32 convert between numbers and four
 * little-endian bytes, and findKeyValue matches names with ASCII letters in either case.
 */
#include "steam/BinaryKeyValues.h"

#include <algorithm>
#include <cstdio>

namespace {

// The size of a scalar type's value; nothing for the string and map types and unknown bytes.
std::optional<std::size_t> fixedSize(KeyValueType type) {
    // Sizes in bytes as the reader takes them; a string's length comes from its NUL instead.
    switch (type) {
    case KeyValueType::int32:
    case KeyValueType::float32:
    case KeyValueType::pointer:
    case KeyValueType::color:
        return 4;
    case KeyValueType::uint64:
    case KeyValueType::int64:
        return 8;
    case KeyValueType::map:
    case KeyValueType::string:
        return std::nullopt;
    }
    // Reached only for a byte outside the enum's named values, which the switch does not cover.
    return std::nullopt;
}

// Bytes 0x05, 0x09 and any above 0x0a give false, and so does the list end 0x08, so the reader
// tests for that byte before calling this.
bool isKnownType(std::uint8_t byte) {
    switch (static_cast<KeyValueType>(byte)) {
    case KeyValueType::map:
    case KeyValueType::string:
    case KeyValueType::int32:
    case KeyValueType::float32:
    case KeyValueType::pointer:
    case KeyValueType::color:
    case KeyValueType::uint64:
    case KeyValueType::int64:
        return true;
    }
    return false;
}

// E.g. byte 11 gives "0x0b"; eight characters leave room for those four and the NUL.
std::string hexByte(std::uint8_t byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", byte);
    return text;
}

char lowerAscii(char c) {
    // Only A to Z are folded, so bytes outside ASCII letters must match exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    // The four-iterator form also requires equal lengths, so "app" and "appid" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// Yields a pointer to const when List is const, so one body serves both findKeyValue overloads.
template <typename List> auto* findNamed(List& list, std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const KeyValue& entry) {
        return sameName(entry.name, name);
    });
    return found == list.end() ? nullptr : &*found;
}

// The reverse of readKeyValues: type byte, name, NUL, then a nested list or the raw value. Only a
// string gets a NUL after its value; a number is its bytes alone.
void appendList(std::string& out, const KeyValueList& list) {
    for (const KeyValue& entry : list) {
        out += static_cast<char>(entry.type);
        out += entry.name;
        out += '\0';
        if (entry.type == KeyValueType::map) {
            appendList(out, entry.entries);
        } else {
            out += entry.value;
            if (entry.type == KeyValueType::string) {
                out += '\0';
            }
        }
    }
    // Every list, nested or top-level, closes with the end byte, which is what the reader pops on.
    out += keyValueListEnd;
}

} // namespace

KeyValue KeyValue::string(std::string name, std::string text) {
    return {KeyValueType::string, std::move(name), std::move(text), {}};
}

KeyValue KeyValue::int32(std::string name, std::int32_t number) {
    // Little-endian through the unsigned bits: -1 becomes four 0xff bytes and 258 becomes 02 01 00
    // 00.
    const auto bits = static_cast<std::uint32_t>(number);
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xffU);
    }
    return {KeyValueType::int32, std::move(name), std::move(bytes), {}};
}

KeyValue KeyValue::map(std::string name, std::vector<KeyValue> entries) {
    return {KeyValueType::map, std::move(name), {}, std::move(entries)};
}

std::optional<std::int32_t> KeyValue::asInt32() const {
    // A value of any other length is refused rather than read short or past its end.
    if (type != KeyValueType::int32 || value.size() != 4) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(value[i])) << (8 * i);
    }
    // Reassembles the little-endian bytes, so 02 01 00 00 gives 258 and four 0xff bytes give -1.
    return static_cast<std::int32_t>(bits);
}

std::string keyValueErrorText(const KeyValueError& error) {
    return "at byte " + std::to_string(error.offset) + ": " + error.reason;
}

// Reads without recursion: `open` holds the lists being filled, the innermost last. A list's
// parent is not changed while the list is open, so the pointers stay valid.
std::variant<KeyValueList, KeyValueError> readKeyValues(std::string_view bytes) {
    KeyValueList top;
    // The top list is the first open list, so the loop ends when its own end byte is popped.
    std::vector<KeyValueList*> open{&top};
    std::size_t at = 0;
    while (!open.empty()) {
        if (at >= bytes.size()) {
            // Whether any map is still open tells which list lacks its end.
            return KeyValueError{at, open.size() > 1 ? "a map has no end" : "the list has no end"};
        }
        const auto typeByte = static_cast<std::uint8_t>(bytes[at]);
        if (typeByte == keyValueListEnd) {
            open.pop_back();
            ++at;
            continue;
        }
        const std::size_t start = at;
        // The end byte was handled above, so an unknown byte here is never 0x08.
        if (!isKnownType(typeByte)) {
            return KeyValueError{start, "unknown value type " + hexByte(typeByte)};
        }
        KeyValue entry;
        entry.type = static_cast<KeyValueType>(typeByte);
        const std::size_t nameEnd = bytes.find('\0', start + 1);
        if (nameEnd == std::string_view::npos) {
            return KeyValueError{start, "a name runs past the end of the file"};
        }
        entry.name = bytes.substr(start + 1, nameEnd - start - 1);
        at = nameEnd + 1;
        if (entry.type == KeyValueType::map) {
            // open holds the top list plus each open map, so up to 64 maps may nest and the 65th
            // is refused.
            if (open.size() > keyValueDepthLimit) {
                return KeyValueError{start, "maps nest deeper than " +
                                                std::to_string(keyValueDepthLimit) + " levels"};
            }
            KeyValueList& parent = *open.back();
            parent.push_back(std::move(entry));
            open.push_back(&parent.back().entries);
            continue;
        }
        if (const auto size = fixedSize(entry.type)) {
            // Here at is at most bytes.size(), since it sits just past a NUL that was found, so
            // the subtraction cannot wrap.
            if (bytes.size() - at < *size) {
                return KeyValueError{start, "a number runs past the end of the file"};
            }
            entry.value = bytes.substr(at, *size);
            at += *size;
        } else {
            const std::size_t valueEnd = bytes.find('\0', at);
            if (valueEnd == std::string_view::npos) {
                return KeyValueError{start, "a string runs past the end of the file"};
            }
            entry.value = bytes.substr(at, valueEnd - at);
            at = valueEnd + 1;
        }
        open.back()->push_back(std::move(entry));
    }
    // Popping the top list ends the loop, so anything after its end byte is an error rather than
    // ignored.
    if (at != bytes.size()) {
        return KeyValueError{at, "bytes follow the end of the list"};
    }
    return top;
}

std::string writeKeyValues(const KeyValueList& list) {
    std::string out;
    appendList(out, list);
    return out;
}

KeyValue* findKeyValue(KeyValueList& list, std::string_view name) {
    return findNamed(list, name);
}

const KeyValue* findKeyValue(const KeyValueList& list, std::string_view name) {
    return findNamed(list, name);
}
