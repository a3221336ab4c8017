#include "platform/Utf8.h"

#include <cstdint>
#include <cstring>

namespace {

struct LeadByte {
    int length; // total bytes of the sequence, 0 for a byte that cannot start one
    unsigned char secondLow, secondHigh;
};

LeadByte describeLead(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2, 0x80, 0xBF};
    if (lead == 0xE0)
        return {3, 0xA0, 0xBF};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3, 0x80, 0xBF};
    if (lead == 0xF0)
        return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4, 0x80, 0xBF};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// The length of the well-formed sequence at `at`, or the length of its maximal ill-formed
// subpart as a negative number.
long sequenceAt(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (byte(at) < 0x80) {
        return 1;
    }
    const LeadByte lead = describeLead(byte(at));
    if (lead.length == 0) {
        return -1;
    }
    std::size_t i = at + 1;
    for (int k = 1; k < lead.length; ++k, ++i) {
        const unsigned char low = k == 1 ? lead.secondLow : 0x80;
        const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
        if (i >= bytes.size() || byte(i) < low || byte(i) > high) {
            return -static_cast<long>(i - at);
        }
    }
    return lead.length;
}

// The length of the start of a character at the very end of `bytes` that more bytes could still
// complete; 0 when `bytes` ends with a whole character or an ill-formed sequence.
std::size_t incompleteTailLength(std::string_view bytes) {
    for (std::size_t length = 1; length <= 3 && length <= bytes.size(); ++length) {
        const std::size_t at = bytes.size() - length;
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (isUtf8ContinuationByte(bytes[at])) {
            continue; // the start lies further back
        }
        const bool cutShort = describeLead(byte).length > static_cast<int>(length) &&
                              sequenceAt(bytes, at) == -static_cast<long>(length);
        return cutShort ? length : 0;
    }
    return 0;
}

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const long length = sequenceAt(bytes, at);
        if (length < 0) {
            return false;
        }
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::string decodeUtf8Lossy(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    // Well-formed runs are copied whole; only ill-formed sequences are replaced one by one.
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        if (at + 8 <= bytes.size()) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                at += 8; // eight ASCII bytes
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const long length = sequenceAt(bytes, at);
        if (length > 0) {
            at += static_cast<std::size_t>(length);
            continue;
        }
        text.append(bytes.substr(runStart, at - runStart));
        text.append(replacementCharacter);
        at += static_cast<std::size_t>(-length);
        runStart = at;
    }
    text.append(bytes.substr(runStart));
    return text;
}

std::string Utf8StreamDecoder::decode(std::string_view piece) {
    std::string joined;
    std::string_view bytes = piece;
    if (!waiting_.empty()) {
        joined = std::move(waiting_);
        joined.append(piece);
        bytes = joined;
    }
    const std::size_t whole = bytes.size() - incompleteTailLength(bytes);
    std::string text = decodeUtf8Lossy(bytes.substr(0, whole));
    waiting_.assign(bytes.substr(whole));
    return text;
}

std::string Utf8StreamDecoder::finish() {
    std::string text = decodeUtf8Lossy(waiting_);
    waiting_.clear();
    return text;
}
