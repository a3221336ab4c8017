#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The text of the settings file, an INI file as the desktop's settings libraries write it: lines
// "key=value" under section headers ("[General]" for top-level keys, which may also stand before
// any header), comments starting with ";" or "#". Pure functions over the file's bytes, so that a
// value reads exactly as it was written and a change touches only its own line.

// The value of the top-level `key`: the last line that sets it, the text after "=" without the
// blanks around it, with quoted parts unquoted and backslash escapes resolved. A comma outside
// quotes is part of the text (hand-written values such as "A=fps,cpu B=1" stay whole). Bytes
// that are not UTF-8 are kept as they are. Type marks read as the settings libraries read them
// ("@Invalid()" is empty text, "@@x" is "@x", a surrogate pair of escapes is one character).
// Nothing when no line sets the key, or when its value is of a type that holds no text.
std::optional<std::string> iniValue(std::string_view text, std::string_view key);

// Every top-level key that a line sets, with its value as `iniValue` reads it: the text of the
// file read once, for every key.
using IniValues = std::map<std::string, std::optional<std::string>, std::less<>>;
IniValues iniValues(std::string_view text);

// `text` with the top-level `key` set to `value`: the line that set it is replaced, or a new line
// is added at the end of the top-level keys (a "[General]" section is made first when there is
// none). Every other line stays as it was, byte for byte; every line ends with a line feed.
std::string withIniValue(std::string_view text, std::string_view key, std::string_view value);

// Whether `text` holds what a settings library would drop or change when it writes the file
// again: a line that is neither blank, a header nor "key=value", a comment, or bytes that are not
// UTF-8.
bool iniHasUnkeptText(std::string_view text);
