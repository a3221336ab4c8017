#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text helpers over UTF-8 std::string. "Characters" are user-perceived characters (extended
// grapheme clusters): a carriage return followed by a line feed is one character, and so is a
// letter with its combining marks.

bool isValidUtf8(std::string_view bytes);

// Decodes bytes as UTF-8, replacing each ill-formed sequence (its maximal valid prefix) with
// U+FFFD. A character cut at the end of `bytes` becomes replacement characters.
std::string decodeUtf8Lossy(std::string_view bytes);

// Decodes UTF-8 that arrives in pieces, giving the same text as `decodeUtf8Lossy` over all the
// pieces at once: a character cut by a piece's end waits for the next piece, and only sequences
// that are ill-formed, or still incomplete at `finish`, become U+FFFD. One decoder per stream;
// not thread-safe.
class Utf8StreamDecoder {
  public:
    // The text of `piece` up to the last whole character; the rest waits.
    std::string decode(std::string_view piece);
    // The text of what still waits at the end of the stream; the decoder is then empty.
    std::string finish();

  private:
    std::string waiting_; // the start of one character, at most three bytes
};

// Calls `visit` with each user-perceived character of `text`, in order.
void forEachCharacter(std::string_view text, const std::function<void(std::string_view)>& visit);

// The number of user-perceived characters in `text`.
std::size_t countCharacters(std::string_view text);

// The byte offset at which the last `count` characters of `text` begin (0 when it has fewer).
std::size_t offsetOfLastCharacters(std::string_view text, std::size_t count);

// The byte offset right after the first `count` characters of `text` (its size when it has
// fewer). Looks no further than those characters.
std::size_t offsetAfterCharacters(std::string_view text, std::size_t count);

// Cuts `text` at every character that equals one of `separators` and drops empty pieces.
std::vector<std::string> splitAtCharacters(std::string_view text,
                                           std::initializer_list<std::string_view> separators);

// Whether the characters of `text` contain the characters of `needle` as a contiguous run.
bool containsCharacters(std::string_view text, std::string_view needle);

// Drops leading and trailing white space and line breaks: Unicode categories Zs, Zl, Zp, tab,
// U+000A to U+000D and U+0085.
std::string trimWhitespaceAndLineBreaks(std::string_view text);

// Whether two texts are canonically equivalent (equal after NFC normalisation).
bool canonicallyEqual(std::string_view left, std::string_view right);

// Parses a whole text as one real number, whatever the process locale: an optional sign, then
// decimal digits with optional fraction and exponent, or a hexadecimal floating-point number, or
// inf, infinity or nan in any letter case. Anything before or after the number gives nothing.
std::optional<double> parseRealNumber(std::string_view text);
