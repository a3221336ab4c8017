#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A line of at most `longLineLimit` bytes is handed out whole. A longer one keeps its first and its
// last `longLineKeptEnd` bytes (each cut at a code point), with a marker between them that says how
// many bytes were left out: its beginning still carries its meaning, its end usually the
// conclusion, and the memory a line can take stays bounded however long it runs.
inline constexpr std::size_t longLineKeptEnd = std::size_t{32} * 1024;
inline constexpr std::size_t longLineLimit = 2 * longLineKeptEnd;

// The length of the beginning a long line keeps: `longLineKeptEnd` bytes, less a code point that
// would be cut in two.
std::size_t keptBeginningLength(std::string_view line);

// The line made of `beginning`, then `leftOut` bytes no longer at hand, then `rest`, as it is
// handed out: the beginning, the marker, and the last `longLineKeptEnd` bytes of `rest` (less a
// code point cut in two).
std::string shortenedLine(std::string_view beginning, std::string_view rest, std::size_t leftOut);

// The marker that stands for `leftOut` bytes taken out of a line.
std::string leftOutMarker(std::size_t leftOut);

// The offset of the first line end in `text`, or npos. `afterCarriageReturn`: the text before
// `text` ends with a carriage return.
std::size_t firstLineEndIn(std::string_view text, bool afterCarriageReturn);

// Cuts UTF-8 text that arrives in pieces into lines. A line ends at a line feed that does not
// directly follow a carriage return: a carriage return with its line feed is one character that
// stays inside the line, also when the two arrive in different pieces. Empty lines are kept. Text
// after the last line end waits for the next piece, and when the stream ends it is the last line.
// Lines longer than `longLineLimit` are shortened (see above); the lines handed out are the same
// however the text was cut into pieces. Not thread-safe; one splitter per stream.
class LineSplitter {
  public:
    // Takes the next piece and calls `onLine(std::string_view)` with each line it completes, in
    // order, without its line end. A view is valid only during its call.
    template <typename OnLine> void feed(std::string_view piece, OnLine&& onLine) {
        std::size_t used = 0;
        if (!pending_.empty()) {
            const std::size_t end = firstLineEndIn(piece, pending_.back() == '\r');
            if (end == std::string_view::npos) {
                pending_.append(piece);
                leaveOutTheMiddle();
                return;
            }
            pending_.append(piece.substr(0, end));
            handOutPending(onLine);
            used = end + 1;
        }
        used += splitLines(piece.substr(used), onLine);
        pending_.assign(piece.substr(used));
        leaveOutTheMiddle();
    }

    // Ends the stream: the text after the last line end, when there is any, is its last line.
    template <typename OnLine> void finish(OnLine&& onLine) {
        if (!pending_.empty()) {
            handOutPending(onLine);
        }
    }

    // The text after the last line end, as far as it is kept.
    const std::string& pendingText() const { return pending_; }

  private:
    // Hands out the lines `text` completes; returns the length of the part that was handed out,
    // line ends included.
    template <typename OnLine>
    static std::size_t splitLines(std::string_view text, OnLine& onLine) {
        std::size_t lineStart = 0;
        for (;;) {
            const std::size_t end = firstLineEndIn(text.substr(lineStart), false);
            if (end == std::string_view::npos) {
                return lineStart;
            }
            handOut(text.substr(lineStart, end), 0, onLine);
            lineStart += end + 1;
        }
    }

    template <typename OnLine>
    static void handOut(std::string_view line, std::size_t leftOut, OnLine& onLine) {
        if (leftOut == 0 && line.size() <= longLineLimit) {
            onLine(line);
        } else {
            const std::size_t beginning = keptBeginningLength(line);
            const std::string shortened =
                shortenedLine(line.substr(0, beginning), line.substr(beginning), leftOut);
            onLine(std::string_view(shortened));
        }
    }

    // Hands out the waiting line, whose beginning may already have been set apart.
    template <typename OnLine> void handOutPending(OnLine& onLine) {
        if (beginning_.empty()) {
            handOut(pending_, 0, onLine);
        } else {
            const std::string shortened = shortenedLine(beginning_, pending_, leftOut_);
            onLine(std::string_view(shortened));
        }
        pending_.clear();
        beginning_.clear();
        leftOut_ = 0;
    }

    // Keeps the waiting line's memory bounded: once it is well past the limit, its beginning is
    // set apart and its middle goes, leaving enough of its end for its last `longLineKeptEnd`
    // bytes, whatever follows.
    void leaveOutTheMiddle();

    std::string pending_;   // the waiting line, or what is kept after its beginning
    std::string beginning_; // the waiting line's kept beginning, once its middle is left out
    std::size_t leftOut_ = 0;
};
