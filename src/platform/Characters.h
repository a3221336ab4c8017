#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// User-perceived characters (extended grapheme clusters) of UTF-8 text: a carriage return
// followed by a line feed is one character, and so is a letter with its combining marks. Bytes
// that do not decode count as U+FFFD.

// Calls `visit` with each user-perceived character of `text`, in order.
void forEachCharacter(std::string_view text, const std::function<void(std::string_view)>& visit);

// The number of user-perceived characters in `text`.
std::size_t countCharacters(std::string_view text);

// The byte offset right after the first `count` characters of `text` (its size when it has
// fewer). Looks no further than those characters.
std::size_t offsetAfterCharacters(std::string_view text, std::size_t count);

// Cuts `text` at every character that equals one of `separators` and drops empty pieces.
std::vector<std::string> splitAtCharacters(std::string_view text,
                                           std::initializer_list<std::string_view> separators);

// Whether the characters of `text` contain the characters of `needle` as a contiguous run.
bool containsCharacters(std::string_view text, std::string_view needle);
