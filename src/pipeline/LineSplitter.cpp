#include "pipeline/LineSplitter.h"

#include <algorithm>
#include <string>

namespace {

bool continuesCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::size_t keptBeginningLength(std::string_view line) {
    std::size_t end = std::min(longLineKeptEnd, line.size());
    while (end > 0 && end < line.size() && continuesCodePoint(line[end])) {
        --end;
    }
    return end;
}

std::string leftOutMarker(std::size_t leftOut) {
    return "[\u2026 " + std::to_string(leftOut) + " bytes left out \u2026]";
}

std::string shortenedLine(std::string_view beginning, std::string_view rest, std::size_t leftOut) {
    std::size_t endStart = rest.size() - std::min(longLineKeptEnd, rest.size());
    while (endStart < rest.size() && continuesCodePoint(rest[endStart])) {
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
