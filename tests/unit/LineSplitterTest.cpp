#include "pipeline/LineSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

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
        const Split split = splitPieces(c.pieces);
        EXPECT_EQ(split.lines, c.lines) << c.name;
        EXPECT_EQ(split.pending, c.pending) << c.name;
    }
}

TEST(LineSplitter, GivesTheSameLinesWhateverThePieces) {
    const std::string text = "L1\r\nL1b\nL2\n\nSTEP x\r\r\n\nL3";
    const Texts lines = {"L1\r\nL1b", "L2", "", "STEP x\r\r\n"};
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

TEST(LineSplitter, AssemblesAVeryLongLineFromManyPieces) {
    const std::size_t pieceSize = 65536;
    const std::size_t lineLength = 10'000'000;
    LineSplitter splitter;
    Texts lines;
    const std::string piece(pieceSize, 'y');
    for (std::size_t fed = 0; fed < lineLength; fed += pieceSize) {
        splitter.feed(std::string_view(piece).substr(0, std::min(pieceSize, lineLength - fed)),
                      [&](std::string_view line) { lines.emplace_back(line); });
    }
    EXPECT_TRUE(lines.empty());
    splitter.feed("\nnext", [&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), lineLength);
    EXPECT_EQ(lines[0].find_first_not_of('y'), std::string::npos);
    EXPECT_EQ(splitter.pendingText(), "next");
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
    for (const auto& c : cases) {
        EXPECT_EQ(linesAtTheEnd(c.pieces), c.lines) << c.name;
    }
}
