/*
 * Checks logUpdate, which compares the text a log view shows with the current log and says whether
 * to leave the view, edit it by dropping bytes from its front and appending the rest, or replace
 * it. applied() replays an update the way the view does, and every case checks the kind, the bytes
 * dropped and that replaying gives exactly the current text.
 */
#include "ui/window/LogUpdate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Applies an update the way the log view does.
std::string applied(const std::string& shown, const std::string& current, const LogUpdate& update) {
    switch (update.kind) {
    case LogUpdate::Kind::unchanged:
        return shown;
    case LogUpdate::Kind::edit:
        // Keeps the shown text from dropBytes on and adds the current text from appendFrom; for
        // "a\n" becoming "a\nb\nc\n" with nothing dropped, appendFrom must be 2 for the result to
        // match.
        return shown.substr(update.dropBytes) + current.substr(update.appendFrom);
    case LogUpdate::Kind::replace:
        return current;
    }
    return {};
}

std::string numberedLines(int from, int to) {
    std::string text;
    for (int i = from; i < to; ++i) {
        text += "cc -c func_" + std::to_string(i) + ".c\n";
    }
    return text;
}

} // namespace

TEST(LogUpdate, AppendsDropsOrReplaces) {
    using Kind = LogUpdate::Kind;
    const std::string lines = numberedLines(0, 100);
    const std::size_t cut = lines.find("func_40.c");
    struct Case {
        const char* name;
        std::string shown, current;
        Kind kind;
        std::size_t dropBytes;
    };
    const Case cases[] = {
        {"same", "a\nb\n", "a\nb\n", Kind::unchanged, 0},
        {"both empty", "", "", Kind::unchanged, 0},
        {"first output", "", "a\n", Kind::edit, 0},
        {"lines added", "a\n", "a\nb\nc\n", Kind::edit, 0},
        {"front dropped inside a line", lines, lines.substr(cut) + "tail\n", Kind::edit, cut},
        {"front dropped, nothing added", lines, lines.substr(cut), Kind::edit, cut},
        {"everything new", lines, "other\n", Kind::replace, 0},
        {"emptied", "a\n", "", Kind::replace, 0},
        {"changed in the middle", "a\nb\nc\n", "a\nX\nc\nd\n", Kind::replace, 0},
        {"multi-byte text", "\u00e9t\u00e9\n", "\u00e9t\u00e9\n\u2026\n", Kind::edit, 0},
        {"line break with a carriage return kept whole", "a\r\n" + lines, lines + "tail\r\n\n",
         Kind::edit, 3},
        // The view holds a carriage return and its line feed as one line break.
        {"drop would cut a line break", "a\r\n" + lines, "\n" + lines + "tail\n", Kind::replace, 0},
        {"addition would complete a line break", "a\n\r", "a\n\r\nb\n", Kind::replace, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogUpdate update = logUpdate(c.shown, c.current);
        EXPECT_EQ(update.kind, c.kind);
        EXPECT_EQ(update.dropBytes, c.dropBytes);
        EXPECT_EQ(applied(c.shown, c.current, update), c.current);
    }
}

TEST(LogUpdate, RepetitiveOutputStillLinesUp) {
    std::string shown;
    for (int i = 0; i < 2000; ++i) {
        shown += "the same line\n";
    }
    // 2000 lines of 14 bytes; cutting 7000 drops exactly 500, and with every line alike the update
    // must still line the two texts up so replaying gives the current text.
    const std::string current = shown.substr(7000) + "the same line\nlast\n";
    const LogUpdate update = logUpdate(shown, current);
    EXPECT_EQ(update.kind, LogUpdate::Kind::edit);
    EXPECT_EQ(applied(shown, current, update), current);
}
