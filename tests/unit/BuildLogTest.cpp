/*
 * Tests appendToBuildLog and readEarlierBuildLog. appendToBuildLog adds one line and a line feed
 * to a log text and keeps a running count of user-perceived characters. readEarlierBuildLog loads
 * a saved log file with its modification time. The Log helper holds the text and the count
 * together, so each append passes both by reference. The tests fix the cut rules: a log of exactly
 * buildLogLimit characters stays whole, one character more trims it to its last buildLogKept
 * characters, and a separate byte bound also applies.
 */
#include "pipeline/BuildLog.h"

#include "Sandbox.h"
#include "TemporaryFolder.h"

#include "platform/Characters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace {

// A family emoji joined with zero-width joiners: one user-perceived character.
const std::string family =
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";

// Builds expected log texts by repetition; reserving first keeps the large expected strings from
// regrowing.
std::string repeated(const std::string& text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

struct Log {
    std::string text;
    std::size_t characters = 0;
    void append(std::string_view line) { appendToBuildLog(text, characters, line); }
};

} // namespace

TEST(BuildLog, KeepsExactlyTheLimitAndCutsOneCharacterMore) {
    // Each line with its line feed is `perLine` characters; 200000 of them fill the log exactly.
    const struct {
        const char* name;
        std::string line;
        std::size_t perLine;
        std::string lastCharactersOfLine; // the line's last `perLine - 1` characters and its LF
    } cases[] = {
        {"ASCII", std::string(99999, 'a'), 100000, std::string(99998, 'a') + "\n"},
        {"CR LF is one character", "a\r\nb\r\ncde", 8, "\r\nb\r\ncde\n"},
        {"an emoji ZWJ sequence is one character", family + "abc", 5, "abc\n"},
    };
    for (const auto& c : cases) {
        Log log;
        // Each case's perLine divides the limit, so these appends land exactly on it with no
        // partial line.
        const std::size_t lines = buildLogLimit / c.perLine;
        for (std::size_t i = 0; i < lines; ++i) {
            log.append(c.line);
        }
        const std::string full = repeated(c.line + "\n", lines);
        EXPECT_EQ(log.characters, buildLogLimit) << c.name;
        EXPECT_EQ(log.text, full) << c.name << ": exactly the limit is not cut";

        log.append("");
        // The last 100000 characters: the new empty line, then 99999 from the end of the rest.
        const std::size_t wholeLines = (buildLogKept - 1) / c.perLine;
        const std::string kept =
            c.lastCharactersOfLine + repeated(c.line + "\n", wholeLines) + "\n";
        EXPECT_EQ(log.characters, buildLogKept) << c.name;
        // A full recount guards against the running count drifting away from the text it
        // describes.
        EXPECT_EQ(countCharacters(log.text), buildLogKept) << c.name;
        EXPECT_EQ(log.text, kept) << c.name << ": one more character cuts";
    }
}

TEST(BuildLog, CountStaysTrueOverManyCuts) {
    Log log;
    const std::string lines[] = {"plain line", "caf\xC3\xA9 e\xCC\x81",
                                 "x\r\ny",     family,
                                 "",           "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA flag"};
    // Six different lines, cycled 200000 times, force many cuts. The full recount runs only on
    // every 49999th line, while the limit is asserted after each append.
    for (std::size_t i = 0; i < 200000; ++i) {
        log.append(lines[i % std::size(lines)]);
        if (i % 49999 == 0) {
            EXPECT_EQ(log.characters, countCharacters(log.text)) << "after line " << i;
        }
        ASSERT_LE(log.characters, buildLogLimit);
    }
    EXPECT_EQ(log.characters, countCharacters(log.text));
    // Whatever the cuts, the log still ends with the last line's LF.
    EXPECT_EQ(log.text.back(), '\n');
}

// A single line longer than the limit leaves only its last buildLogKept characters, 99999 'b' and
// its LF, so "first" and every 'a' are gone.
TEST(BuildLog, ALineLongerThanTheLimitKeepsItsEnd) {
    Log log;
    log.append("first");
    const std::string line = std::string(150000, 'a') + std::string(150000, 'b');
    log.append(line);
    EXPECT_EQ(log.text, std::string(99999, 'b') + "\n");
    EXPECT_EQ(log.characters, buildLogKept);
}

// The line's CR and the appended LF form one CR LF character, so the count is 2, not 3.
TEST(BuildLog, ALineEndingInCarriageReturnJoinsItsLineFeed) {
    Log log;
    log.append("a\r");
    EXPECT_EQ(log.text, "a\r\n");
    EXPECT_EQ(log.characters, 2u);
    EXPECT_EQ(log.characters, countCharacters(log.text));
}

TEST(BuildLog, CharactersOfManyCombiningMarksAreBoundedInBytes) {
    // Each line is one letter with 20000 combining acute accents: two characters with its line
    // feed, but 40001 bytes.
    std::string letter = "e";
    for (int i = 0; i < 20000; ++i) {
        letter += "\xCC\x81";
    }
    Log log;
    for (int i = 0; i < 1000; ++i) {
        log.append(letter);
        // Counted in characters this log stays tiny, so only buildLogByteLimit keeps 1000 lines of
        // about 40000 bytes each from piling up.
        ASSERT_LE(log.text.size(), buildLogByteLimit);
    }
    // After a byte cut at least buildLogBytesKept minus one line's bytes remain, and the last
    // appended line survives whole.
    EXPECT_GE(log.text.size(), buildLogBytesKept - letter.size());
    EXPECT_TRUE(log.text.ends_with(letter + "\n"));
    EXPECT_EQ(log.characters, countCharacters(log.text));
}

// A missing or empty file gives nothing. Otherwise the bytes come back unchanged, invalid UTF-8
// and a final line without LF included, together with the file's modification time.
TEST(EarlierBuildLog, ReadsWhatTheFileHoldsUpToTheWindowsBound) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/build.log";
    EXPECT_FALSE(readEarlierBuildLog(path)) << "no file";
    writeFile(path, "");
    EXPECT_FALSE(readEarlierBuildLog(path)) << "an empty file";

    // Any bytes, as the build wrote them.
    const std::string written = "STEP Compiling\ncut \xC3 bad \xFF\nlast line without its end";
    writeFile(path, written);
    // UTIME_OMIT leaves the access time alone, so only the modification time is set to a known
    // second for writtenAt to match.
    const timespec times[2] = {{0, UTIME_OMIT}, {1765700000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    const auto small = readEarlierBuildLog(path);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->text, written);
    EXPECT_EQ(std::chrono::system_clock::to_time_t(small->writtenAt), 1765700000);

    // Longer than the window keeps: its last part, from the first line that starts there.
    const std::string line = std::string(99, 'x') + "\n";
    // "first" followed by ten more 100-byte lines than fit in buildLogByteLimit.
    const std::string large = "first\n" + repeated(line, buildLogByteLimit / line.size() + 10);
    writeFile(path, large);
    const auto tail = readEarlierBuildLog(path);
    ASSERT_TRUE(tail);
    // The tail fits in buildLogBytesKept, loses less than one line to starting at a line start,
    // begins with a whole line, and is exactly the file's end.
    EXPECT_LE(tail->text.size(), buildLogBytesKept);
    EXPECT_GT(tail->text.size(), buildLogBytesKept - line.size());
    EXPECT_EQ(tail->text.substr(0, line.size()), line);
    EXPECT_EQ(large.substr(large.size() - tail->text.size()), tail->text);
}
