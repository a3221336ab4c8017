/*
 * Tests interpretOutputLine, which sorts one line of build output into a step title, an error
 * message, a progress report or other. A line counts only when it begins with the exact prefix
 * STEP, ERROR or PROGRESS followed by a plain space that no combining mark or joiner attaches to.
 * For steps and errors the rest is kept verbatim as the text. For progress, space-separated tokens
 * that are numbers in the locale-free grammar must be exactly two, and their ratio is the fraction
 * when the total is positive.
 */
#include "pipeline/OutputProtocol.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using Kind = OutputLine::Kind;

struct Case {
    const char* line;
    Kind kind;
    const char* text; // step title or error message
    // A progress line with unusable numbers still has kind progress but no fraction.
    std::optional<double> fraction;
};

void expectInterpretation(const Case& c) {
    const OutputLine meaning = interpretOutputLine(c.line);
    EXPECT_EQ(meaning.kind, c.kind) << c.line;
    EXPECT_EQ(meaning.text, c.text) << c.line;
    EXPECT_EQ(meaning.fraction, c.fraction) << c.line;
}

} // namespace

TEST(OutputProtocol, RecognisesStepAndErrorLines) {
    // The prefix is case-sensitive, must start the line and must be followed by a space, not a
    // tab; a bare prefix with no space is other. Later spaces and CR LF belong to the text.
    const Case cases[] = {
        {"STEP Compiling", Kind::step, "Compiling", std::nullopt},
        {"STEP ", Kind::step, "", std::nullopt},
        {"STEP  two spaces", Kind::step, " two spaces", std::nullopt},
        {"STEP x\r\ny", Kind::step, "x\r\ny", std::nullopt},
        {"STEP", Kind::other, "", std::nullopt},
        {"step x", Kind::other, "", std::nullopt},
        {"STEPS x", Kind::other, "", std::nullopt},
        {" STEP x", Kind::other, "", std::nullopt},
        {"STEP\tx", Kind::other, "", std::nullopt},
        {"ERROR No compiler", Kind::error, "No compiler", std::nullopt},
        {"ERROR ", Kind::error, "", std::nullopt},
        {"ERROR", Kind::other, "", std::nullopt},
        {"Error x", Kind::other, "", std::nullopt},
        {"", Kind::other, "", std::nullopt},
        {"cc -c main.c", Kind::other, "", std::nullopt},
        // The prefix's space is a character of its own only when nothing joins it: a combining
        // mark, a zero-width joiner or a spacing mark after it makes another character.
        {"STEP \xCC\x81x", Kind::other, "", std::nullopt},
        {"ERROR \xE2\x80\x8D", Kind::other, "", std::nullopt},
        {"PROGRESS \xE0\xA4\x83 1 2", Kind::other, "", std::nullopt},
        {"STEP \xC3\xA9t\xC3\xA9", Kind::step, "\xC3\xA9t\xC3\xA9", std::nullopt},
        {"ERROR \xF0\x9F\x98\x80\xCC\x81", Kind::error, "\xF0\x9F\x98\x80\xCC\x81", std::nullopt},
        {"STEP \r\n", Kind::step, "\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        expectInterpretation(c);
    }
}

TEST(OutputProtocol, ReadsProgressAsExactlyTwoNumbersWithAPositiveTotal) {
    // The fraction is done divided by total with no clamping: 5 of 4 gives 1.25 and -1 of 4 gives
    // -0.25. A zero, negative, NaN or -inf total gives none, while an infinite total gives 0.
    const Case cases[] = {
        {"PROGRESS 3 4", Kind::progress, "", 0.75},
        {"PROGRESS 3 word 10", Kind::progress, "", 0.3},
        {"PROGRESS   3    4  ", Kind::progress, "", 0.75},
        {"PROGRESS 5 4", Kind::progress, "", 1.25},
        {"PROGRESS -1 4", Kind::progress, "", -0.25},
        {"PROGRESS 0x10 0x20", Kind::progress, "", 0.5},
        {"PROGRESS +1 +2", Kind::progress, "", 0.5},
        {"PROGRESS 1e1 1E2", Kind::progress, "", 0.1},
        {"PROGRESS 0x1p-1 1", Kind::progress, "", 0.5},
        {"PROGRESS .5 2.", Kind::progress, "", 0.25},
        {"PROGRESS 1 inf", Kind::progress, "", 0.0},
        {"PROGRESS 3", Kind::progress, "", std::nullopt},
        {"PROGRESS 1 2 3", Kind::progress, "", std::nullopt},
        {"PROGRESS 1 0", Kind::progress, "", std::nullopt},
        {"PROGRESS 1 -2", Kind::progress, "", std::nullopt},
        {"PROGRESS 1 nan", Kind::progress, "", std::nullopt},
        {"PROGRESS 1 -inf", Kind::progress, "", std::nullopt},
        {"PROGRESS 1\t2", Kind::progress, "", std::nullopt},
        {"PROGRESS 1 2x", Kind::progress, "", std::nullopt},
        {"PROGRESS 1,5 3", Kind::progress, "", std::nullopt},
        {"PROGRESS ", Kind::progress, "", std::nullopt},
        // A space followed by a combining mark is one character that is no space.
        {"PROGRESS 1 \xCC\x81 2", Kind::progress, "", std::nullopt},
        {"PROGRESS", Kind::other, "", std::nullopt},
        {"progress 1 2", Kind::other, "", std::nullopt},
    };
    for (const Case& c : cases) {
        expectInterpretation(c);
    }
    // An infinite or NaN done count still produces a fraction; NaN is checked by classification
    // because it never compares equal.
    EXPECT_TRUE(std::isinf(*interpretOutputLine("PROGRESS INFINITY 1").fraction));
    EXPECT_TRUE(std::isnan(*interpretOutputLine("PROGRESS NaN 1").fraction));
}

TEST(OutputProtocol, ReadsNumbersTheSameUnderAGermanLocale) {
    // setlocale changes the locale of the whole test process, which is why it is set back to C at
    // the end of the test.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    // The locale is active: the C library itself now reads a decimal comma.
    EXPECT_EQ(std::strtod("0,5", nullptr), 0.5);
    // Under this locale "0,5" is still no number, so that line has only one number and no
    // fraction, while decimal points read as in the C locale.
    const Case cases[] = {
        {"PROGRESS 0.5 2", Kind::progress, "", 0.25},
        {"PROGRESS 1.5e1 60", Kind::progress, "", 0.25},
        {"PROGRESS 0,5 2", Kind::progress, "", std::nullopt},
        {"PROGRESS 3 4", Kind::progress, "", 0.75},
    };
    for (const Case& c : cases) {
        expectInterpretation(c);
    }
    // Restores the C locale so that later tests in the same process read numbers as before.
    std::setlocale(LC_ALL, "C");
}
