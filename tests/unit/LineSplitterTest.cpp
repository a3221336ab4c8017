/*
 * Exercises LineSplitter, which takes a stream in pieces through feed and hands each complete line
 * to a callback. It holds the unfinished rest, visible through pendingText, until finish hands
 * that out as a last line. A line ends only at a line feed not directly after a carriage return,
 * so CR LF stays inside a line and a CR at a piece's end must wait for the next piece. Lines
 * longer than longLineLimit are cut to their first and last longLineKeptEnd bytes around
 * leftOutMarker(count), never splitting a multi-byte character. An endless line takes bounded
 * memory.
 */
#include "pipeline/LineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Holds the lines handed out during feeding and the text still held afterwards; finish is not
// called, so an unterminated last line shows up only as pending.
struct Split {
    Texts lines;
    std::string pending;
};

Split splitPieces(const Texts& pieces) {
    LineSplitter splitter;
    Split result;
    for (const std::string& piece : pieces) {
        splitter.feed(piece, [&](std::string_view line) { result.lines.emplace_back(line); });
    }
    result.pending = splitter.pendingText();
    return result;
}

// The lines of `pieces` once the stream has ended.
Texts linesAtTheEnd(const Texts& pieces) {
    LineSplitter splitter;
    Texts lines;
    const auto keep = [&](std::string_view line) { lines.emplace_back(line); };
    for (const std::string& piece : pieces) {
        splitter.feed(piece, keep);
    }
    splitter.finish(keep);
    // finish must hand out everything it holds, leaving nothing to emit twice.
    EXPECT_EQ(splitter.pendingText(), "");
    return lines;
}

} // namespace

TEST(LineSplitter, CutsAtLineFeedsNotPrecededByCarriageReturns) {
    const struct {
        const char* name;
        Texts pieces;
        Texts lines;
        std::string pending;
    } cases[] = {
        {"plain lines", {"a\nb\n"}, {"a", "b"}, ""},
        {"empty lines are kept", {"a\n\n\nb\n"}, {"a", "", "", "b"}, ""},
        {"only a line feed", {"\n"}, {""}, ""},
        {"no line end waits", {"no end"}, {}, "no end"},
        {"a line across pieces", {"ab", "c\nd"}, {"abc"}, "d"},
        {"CR LF stays inside the line", {"x\r\ny\n"}, {"x\r\ny"}, ""},
        {"CR LF split between pieces", {"x\r", "\ny\n"}, {"x\r\ny"}, ""},
        {"CR LF at the very end waits", {"x\r", "\n"}, {}, "x\r\n"},
        {"line feed opening a piece", {"a\n", "\nb"}, {"a", ""}, "b"},
        {"two CRs then LF then LF", {"\r\r\n\n"}, {"\r\r\n"}, ""},
        {"a lone CR ends nothing", {"a\rb\n"}, {"a\rb"}, ""},
        {"empty pieces change nothing", {"", "a\n", ""}, {"a"}, ""},
        {"LF after a line end is a line end", {"a\n", "\n", "\n"}, {"a", "", ""}, ""},
        {"NUL bytes are text", {std::string("a\0b\n", 4)}, {std::string("a\0b", 3)}, ""},
    };
    for (const auto& c : cases) {
        // For example "\r\r\n\n" gives one line "\r\r\n": the first LF follows a CR and does not
        // end the line, and the second LF does.
        const Split split = splitPieces(c.pieces);
        EXPECT_EQ(split.lines, c.lines) << c.name;
        EXPECT_EQ(split.pending, c.pending) << c.name;
    }
}

TEST(LineSplitter, GivesTheSameLinesWhateverThePieces) {
    const std::string text = "L1\r\nL1b\nL2\n\nSTEP x\r\r\n\nL3";
    const Texts lines = {"L1\r\nL1b", "L2", "", "STEP x\r\r\n"};
    // Cutting the same text into pieces of every size from one byte to the whole text must give
    // identical lines and pending text.
    for (std::size_t size = 1; size <= text.size(); ++size) {
        Texts pieces;
        for (std::size_t at = 0; at < text.size(); at += size) {
            pieces.push_back(text.substr(at, size));
        }
        const Split split = splitPieces(pieces);
        EXPECT_EQ(split.lines, lines) << "pieces of " << size;
        EXPECT_EQ(split.pending, "L3") << "pieces of " << size;
    }
}

TEST(LineSplitter, ALineOverTheLimitKeepsItsBeginningItsEndAndAMarker) {
    // "one byte over" leaves out exactly one byte, so the two kept ends together equal
    // longLineLimit. For ten megabytes, 5 + 10,000,000 + 3 = 10,000,008 bytes minus both ends are
    // counted in the marker.
    const std::size_t kept = longLineKeptEnd;
    const std::string e = "\xC3\xA9";       // two bytes
    const std::string sun = "\xE6\x97\xA5"; // three bytes
    const struct {
        const char* name;
        std::string line;
        std::string handedOut;
    } cases[] = {
        {"exactly the limit is whole", std::string(longLineLimit, 'a'),
         std::string(longLineLimit, 'a')},
        {"one byte over", "ERROR " + std::string(longLineLimit - 5, 'b'),
         "ERROR " + std::string(kept - 6, 'b') + leftOutMarker(1) + std::string(kept, 'b')},
        {"ten megabytes", "STEP " + std::string(10'000'000, 'c') + "end",
         "STEP " + std::string(kept - 5, 'c') + leftOutMarker(10'000'008 - 2 * kept) +
             std::string(kept - 3, 'c') + "end"},
        {"no code point is cut in two",
         std::string(kept - 1, 'd') + e + std::string(30000, 'x') + sun +
             std::string(kept - 2, 'f'),
         std::string(kept - 1, 'd') + leftOutMarker(2 + 30000 + 3) + std::string(kept - 2, 'f')},
        {"CR LF inside stays", std::string(kept, 'g') + "\r\n" + std::string(2 * kept, 'h'),
         std::string(kept, 'g') + leftOutMarker(kept + 2) + std::string(kept, 'h')},
    };
    // In "no code point is cut in two", the two-byte character would straddle the kept beginning,
    // so only kept - 1 bytes are kept there. The three-byte character is likewise left out of the
    // end, giving 2 + 30000 + 3 left out.
    for (const auto& c : cases) {
        const Texts expected = {c.handedOut, "next"};
        const std::string text = c.line + "\nnext";
        EXPECT_EQ(linesAtTheEnd({text}), expected) << c.name << ", in one piece";
        // Each case is also fed in pieces of three sizes, one of them just over longLineKeptEnd,
        // and must give the same lines as a single piece.
        for (const std::size_t size : {std::size_t{1000}, std::size_t{65536}, kept + 1}) {
            Texts pieces;
            for (std::size_t at = 0; at < text.size(); at += size) {
                pieces.push_back(text.substr(at, size));
            }
            EXPECT_EQ(linesAtTheEnd(pieces), expected) << c.name << ", in pieces of " << size;
        }
    }
}

TEST(LineSplitter, AnEndlessLineTakesBoundedMemory) {
    LineSplitter splitter;
    Texts lines;
    const auto keep = [&](std::string_view line) { lines.emplace_back(line); };
    const std::string piece(65536, 'y');
    for (int i = 0; i < 2000; ++i) { // 128 MiB
        splitter.feed(piece, keep);
        // After every piece the held text stays below three kept ends plus one piece, so the
        // middle of the line is discarded as it arrives and only its length is counted.
        ASSERT_LE(splitter.pendingText().size(), 3 * longLineKeptEnd + piece.size());
    }
    EXPECT_TRUE(lines.empty());
    splitter.finish(keep);
    ASSERT_EQ(lines.size(), 1u);
    // The marker's count is the total fed, 2000 × 65536 bytes, minus the two kept ends.
    EXPECT_EQ(lines[0], std::string(longLineKeptEnd, 'y') +
                            leftOutMarker(2000 * piece.size() - 2 * longLineKeptEnd) +
                            std::string(longLineKeptEnd, 'y'));
}

TEST(LineSplitter, TheTextAfterTheLastLineEndIsTheLastLineWhenTheStreamEnds) {
    const struct {
        const char* name;
        Texts pieces;
        Texts lines;
    } cases[] = {
        {"a last line without a line end", {"a\nERROR last"}, {"a", "ERROR last"}},
        {"across pieces", {"a\nERR", "OR last"}, {"a", "ERROR last"}},
        {"a plain last line", {"only"}, {"only"}},
        {"ending with a line end adds nothing", {"a\n"}, {"a"}},
        {"an empty stream has no line", {}, {}},
        {"empty pieces have no line", {"", ""}, {}},
        {"CR LF at the very end stays in the line", {"a\nx\r", "\n"}, {"a", "x\r\n"}},
        {"a lone CR at the very end", {"x\r"}, {"x\r"}},
    };
    // finish emits nothing for an empty stream or after a final line feed, and a trailing CR,
    // alone or with its LF, stays in the last line.
    for (const auto& c : cases) {
        EXPECT_EQ(linesAtTheEnd(c.pieces), c.lines) << c.name;
    }
}

TEST(LineSplitter, FindsTheLineEndAmongManyCarriageReturnsWithLineFeeds) {
    // Runs of pairs of every length, so that the line end falls at every place in a word of
    // eight bytes, with and without a lone carriage return before it.
    for (std::size_t pairs = 0; pairs < 24; ++pairs) {
        std::string line = "x";
        for (std::size_t i = 0; i < pairs; ++i) {
            line += "\r\n";
        }
        for (const std::string& before : {std::string(), std::string("\r\ry"), std::string("y")}) {
            // After the line, '\n' ends it; then "\r\n\r\n" forms one line up to the next lone
            // '\n', and "z" comes out only through finish.
            const std::string text = line + before + "\n\r\n\r\n\nz";
            const Texts expected = {line + before, "\r\n\r\n", "z"};
            EXPECT_EQ(linesAtTheEnd({text}), expected) << pairs << " pairs";
            // This split puts a CR at the end of one piece and its LF at the start of the next, so
            // the pair must still be treated as no line end.
            EXPECT_EQ(linesAtTheEnd({line, before + "\n\r", "\n\r\n\nz"}), expected)
                << pairs << " pairs, in pieces";
        }
    }
}
