#include "pipeline/LineSplitter.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Marks each byte of `word` that equals `byte` with its high bit.
std::uint64_t bytesEqualTo(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t difference = word ^ (0x0101010101010101ULL * byte);
    return ~(((difference & low7) + low7) | difference | low7);
}

// The first line end at or after `from`, like `firstLineEndIn`, eight bytes at a time: for text
// full of carriage returns with line feeds, where looking for each line feed on its own would take
// a call per pair.
std::size_t firstLineEndByWords(std::string_view text, std::size_t from, bool afterCarriageReturn) {
    static_assert(std::endian::native == std::endian::little);
    std::size_t at = from;
    const bool joined = from > 0 ? text[from - 1] == '\r' : afterCarriageReturn;
    std::uint64_t carriageReturnBefore = joined ? 0x80 : 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        const std::uint64_t carriageReturns = bytesEqualTo(word, '\r');
        // Byte k of the word follows byte k - 1; the text is read in little-endian order.
        const std::uint64_t ends =
            bytesEqualTo(word, '\n') & ~((carriageReturns << 8) | carriageReturnBefore);
        if (ends != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
        }
        carriageReturnBefore = carriageReturns >> 56;
    }
    for (; at < text.size(); ++at) {
        const bool joined = at > 0 ? text[at - 1] == '\r' : afterCarriageReturn;
        if (text[at] == '\n' && !joined) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::size_t firstLineEndIn(std::string_view text, bool afterCarriageReturn) {
    const void* found = std::memchr(text.data(), '\n', text.size());
    if (found == nullptr) {
        return std::string_view::npos;
    }
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    const bool joined = at > 0 ? text[at - 1] == '\r' : afterCarriageReturn;
    if (!joined) {
        return at;
    }
    // Where one carriage return joins a line feed, more such pairs are usually close by.
    return firstLineEndByWords(text, at + 1, afterCarriageReturn);
}

std::size_t keptBeginningLength(std::string_view line) {
    std::size_t end = std::min(longLineKeptEnd, line.size());
    while (end > 0 && end < line.size() && isUtf8ContinuationByte(line[end])) {
        --end;
    }
    return end;
}

std::string leftOutMarker(std::size_t leftOut) {
    return "[\u2026 " + std::to_string(leftOut) + " bytes left out \u2026]";
}

std::string shortenedLine(std::string_view beginning, std::string_view rest, std::size_t leftOut) {
    std::size_t endStart = rest.size() - std::min(longLineKeptEnd, rest.size());
    while (endStart < rest.size() && isUtf8ContinuationByte(rest[endStart])) {
        ++endStart;
    }
    const std::string marker = leftOutMarker(leftOut + endStart);
    std::string line;
    line.reserve(beginning.size() + marker.size() + rest.size() - endStart);
    line.append(beginning).append(marker).append(rest.substr(endStart));
    return line;
}

void LineSplitter::leaveOutTheMiddle() {
    if (pending_.size() <= 3 * longLineKeptEnd) {
        return;
    }
    const std::size_t keepFrom = pending_.size() - longLineKeptEnd;
    if (beginning_.empty()) {
        const std::size_t beginning = keptBeginningLength(pending_);
        beginning_.assign(pending_, 0, beginning);
        leftOut_ += keepFrom - beginning;
    } else {
        leftOut_ += keepFrom;
    }
    pending_.erase(0, keepFrom);
}
