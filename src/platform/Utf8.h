#pragma once

#include <string>
#include <string_view>

// UTF-8 over std::string: checking, lossy decoding, and decoding a stream that arrives in pieces.

// Whether `byte` continues a UTF-8 sequence (10xxxxxx) rather than starting one.
inline bool isUtf8ContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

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
