#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Cuts text that arrives in pieces into lines. A line ends at a line feed that does not directly
// follow a carriage return: a carriage return with its line feed is one character that stays
// inside the line, also when the two arrive in different pieces. Empty lines are kept. Text after
// the last line end waits for the next piece, and when the stream ends it is the last line.
// Not thread-safe; one splitter per stream.
class LineSplitter {
  public:
    // Takes the next piece and calls `onLine(std::string_view)` with each line it completes, in
    // order, without its line end. A view is valid only during its call.
    template <typename OnLine> void feed(std::string_view piece, OnLine&& onLine) {
        if (pending_.empty()) {
            // Nothing waits: split the piece where it lies and keep only its unfinished tail.
            const std::size_t used = splitLines(piece, 0, onLine);
            pending_.assign(piece.substr(used));
            return;
        }
        const std::size_t searchFrom = pending_.size();
        pending_.append(piece);
        const std::size_t used = splitLines(pending_, searchFrom, onLine);
        pending_.erase(0, used);
    }

    // Ends the stream: the text after the last line end, when there is any, is its last line.
    template <typename OnLine> void finish(OnLine&& onLine) {
        if (!pending_.empty()) {
            onLine(std::string_view(pending_));
            pending_.clear();
        }
    }

    // The text after the last line end.
    const std::string& pendingText() const { return pending_; }

  private:
    // Hands out the lines of `text` whose line ends lie at or after `searchFrom`; returns the
    // length of the part that was handed out, line ends included.
    template <typename OnLine>
    static std::size_t splitLines(std::string_view text, std::size_t searchFrom, OnLine& onLine) {
        std::size_t lineStart = 0;
        std::size_t at = searchFrom;
        while (at < text.size()) {
            const void* found = std::memchr(text.data() + at, '\n', text.size() - at);
            if (found == nullptr) {
                break;
            }
            const auto end =
                static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
            at = end + 1;
            if (end > 0 && text[end - 1] == '\r') {
                continue;
            }
            onLine(text.substr(lineStart, end - lineStart));
            lineStart = end + 1;
        }
        return lineStart;
    }

    std::string pending_;
};
