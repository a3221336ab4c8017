#include "platform/IniText.h"

#include "platform/Numbers.h"
#include "platform/Utf8.h"

#include <vector>

namespace {

constexpr std::string_view blanks = " \t\r";
constexpr std::string_view general = "General";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// One line of the file without its line feed, read for what it says.
struct Line {
    enum class Kind { blank, comment, section, setting, unreadable };
    Kind kind = Kind::blank;
    std::string_view name;  // the section's name, or the setting's key
    std::string_view value; // the setting's text after "=", blanks around it removed
};

Line readLine(std::string_view raw) {
    const std::string_view line = trimmed(raw);
    if (line.empty()) {
        return {};
    }
    if (line.front() == ';' || line.front() == '#') {
        return {Line::Kind::comment, {}, {}};
    }
    if (line.front() == '[') {
        if (line.back() != ']' || line.size() < 2) {
            return {Line::Kind::unreadable, {}, {}};
        }
        return {Line::Kind::section, line.substr(1, line.size() - 2), {}};
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || trimmed(line.substr(0, equals)).empty()) {
        return {Line::Kind::unreadable, {}, {}};
    }
    return {Line::Kind::setting, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))};
}

// The file's lines without their line feeds; a last line without one counts too.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void appendCodePoint(std::string& out, unsigned long codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | ((codePoint >> 12) & 0x0F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | ((codePoint >> 18) & 0x07)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

constexpr unsigned long replacementCharacter = 0xFFFD;
bool isHighSurrogate(unsigned long unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(unsigned long unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The UTF-16 unit of a "\x" escape whose "x" is at `at`: up to four hex digits, as the settings
// libraries read it. `at` moves to the escape's last character.
unsigned long hexEscape(std::string_view value, std::size_t& at) {
    unsigned long unit = 0;
    for (std::size_t digits = 0;
         digits < 4 && at + 1 < value.size() && hexDigitValue(value[at + 1]) >= 0; ++digits) {
        unit = unit * 16 + static_cast<unsigned long>(hexDigitValue(value[++at]));
    }
    return unit;
}

// The letters of the one-character escapes, and the characters they stand for.
constexpr std::string_view escapeLetters = "abfnrtv";
constexpr std::string_view escapedCharacters = "\a\b\f\n\r\t\v";

// Resolves quotes and backslash escapes as the settings libraries write them.
std::string unescaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            continue; // quotes only protect what they hold
        }
        if (c != '\\' || i + 1 == value.size()) {
            out.push_back(c);
            continue;
        }
        const char escaped = value[++i];
        if (const auto at = escapeLetters.find(escaped); at != std::string_view::npos) {
            out.push_back(escapedCharacters[at]);
        } else if (escaped == 'x') {
            // Characters beyond 16 bits come as two escapes, a surrogate pair; half a pair is
            // no character.
            unsigned long codePoint = hexEscape(value, i);
            if (isHighSurrogate(codePoint)) {
                std::size_t next = i + 2;
                const bool pairFollows =
                    next < value.size() && value[i + 1] == '\\' && value[next] == 'x';
                const unsigned long low = pairFollows ? hexEscape(value, next) : 0;
                if (isLowSurrogate(low)) {
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                    i = next;
                } else {
                    codePoint = replacementCharacter;
                }
            } else if (isLowSurrogate(codePoint)) {
                codePoint = replacementCharacter;
            }
            appendCodePoint(out, codePoint);
        } else if (escaped >= '0' && escaped <= '7') {
            unsigned long codePoint = static_cast<unsigned long>(escaped - '0');
            for (int digits = 1;
                 digits < 3 && i + 1 < value.size() && value[i + 1] >= '0' && value[i + 1] <= '7';
                 ++digits) {
                codePoint = codePoint * 8 + static_cast<unsigned long>(value[++i] - '0');
            }
            appendCodePoint(out, codePoint);
        } else {
            out.push_back(escaped); // \" \\ \' \? and anything else: the character itself
        }
    }
    return out;
}

// Each character below 256 as the one byte it stands for, as a byte array is written: two-byte
// sequences from U+0080 to U+00FF become their byte, everything else stays.
std::string latin1Bytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if ((lead == 0xC2 || lead == 0xC3) && i + 1 < text.size() &&
            isUtf8ContinuationByte(text[i + 1])) {
            out.push_back(static_cast<char>(((lead & 0x03) << 6) |
                                            (static_cast<unsigned char>(text[++i]) & 0x3F)));
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The text a value stands for once its type marks are read, as the settings libraries read them:
// "@@" starts a text that starts with "@", "@Invalid()" is a value of no type (empty text),
// "@String(…)" and "@ByteArray(…)" hold text; any other "@Type(…)" holds no text at all.
std::optional<std::string> textOfValue(std::string text) {
    if (text.empty() || text.front() != '@') {
        return text;
    }
    if (text.back() == ')') {
        const std::string_view marked(text);
        const auto inside = [&](std::string_view mark) {
            return marked.substr(mark.size(), marked.size() - mark.size() - 1);
        };
        if (marked == "@Invalid()") {
            return std::string{};
        }
        if (marked.rfind("@String(", 0) == 0) {
            return std::string(inside("@String("));
        }
        if (marked.rfind("@ByteArray(", 0) == 0) {
            return latin1Bytes(inside("@ByteArray("));
        }
        for (const std::string_view type :
             {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (marked.rfind(type, 0) == 0) {
                return std::nullopt;
            }
        }
    }
    if (text.rfind("@@", 0) == 0) {
        text.erase(0, 1);
    }
    return text;
}

// The value as a line's text that `unescaped` turns back into it, quoted where a reader could
// otherwise take it apart (a comma, a semicolon, "=", blanks at either end).
std::string escaped(std::string_view value) {
    // A text that starts with "@" would read as a type mark.
    std::string out = !value.empty() && value.front() == '@' ? "@" : "";
    bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ');
    for (const char c : value) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                // All four digits a reader takes, so that a hex digit after it stays a letter.
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\x00";
                out.push_back(hex[(c >> 4) & 0xF]);
                out.push_back(hex[c & 0xF]);
            } else {
                quote = quote || c == ',' || c == ';' || c == '=' || c == '#';
                out.push_back(c);
            }
        }
    }
    return quote ? "\"" + out + "\"" : out;
}

} // namespace

IniValues iniValues(std::string_view text) {
    IniValues values;
    std::string_view section = general; // keys before any section count as its own
    for (const std::string_view raw : splitLines(text)) {
        const Line line = readLine(raw);
        if (line.kind == Line::Kind::section) {
            section = line.name;
        } else if (line.kind == Line::Kind::setting && section == general) {
            values.insert_or_assign(std::string(line.name), textOfValue(unescaped(line.value)));
        }
    }
    return values;
}

std::optional<std::string> iniValue(std::string_view text, std::string_view key) {
    const IniValues values = iniValues(text);
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : found->second;
}

std::string withIniValue(std::string_view text, std::string_view key, std::string_view value) {
    constexpr std::size_t none = std::string_view::npos;
    const std::vector<std::string_view> lines = splitLines(text);
    const std::string newLine = std::string(key) + "=" + escaped(value);
    std::size_t setting = none;         // the line that sets the key now
    std::size_t lastKeyed = none;       // the last line of the top-level keys
    std::size_t header = none;          // the "[General]" line
    std::string_view section = general; // keys before any section count as its own
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line line = readLine(lines[i]);
        if (line.kind == Line::Kind::section) {
            section = line.name;
            if (section == general && header == none) {
                header = i;
            }
        } else if (line.kind == Line::Kind::setting && section == general) {
            lastKeyed = i;
            if (line.name == key) {
                setting = i;
            }
        }
    }

    std::string out;
    out.reserve(text.size() + newLine.size() + 16);
    if (setting == none && lastKeyed == none && header == none) {
        out += "[General]\n" + newLine + "\n";
    }
    const std::size_t insertAfter = setting != none ? none : lastKeyed != none ? lastKeyed : header;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += i == setting ? std::string_view(newLine) : lines[i];
        out.push_back('\n');
        if (i == insertAfter) {
            out += newLine + "\n";
        }
    }
    return out;
}

bool iniHasUnkeptText(std::string_view text) {
    if (!isValidUtf8(text)) {
        return true;
    }
    for (const std::string_view raw : splitLines(text)) {
        const Line::Kind kind = readLine(raw).kind;
        if (kind == Line::Kind::comment || kind == Line::Kind::unreadable) {
            return true;
        }
    }
    return false;
}
