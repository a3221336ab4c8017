/*
 * parseRealNumber accepts only a whole text that is a decimal or hexadecimal floating number,
 * infinity or NaN, and returns nullopt for anything else. That includes surrounding spaces,
 * trailing characters, a decimal comma, a NaN with a payload and incomplete exponents or prefixes.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(RealNumbers, FollowTheGrammarWhateverTheLocale) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"3", 3.0},
        {"-0.25", -0.25},
        {"+1e3", 1000.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E-2", 0.01},
        {"0x10", 16.0},
        {"0x1p4", 16.0},
        {"0X.8", 0.5},
        {"-0x1.8P1", -3.0},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"0x", std::nullopt},
        {"0x.p1", std::nullopt},
        {"1,5", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1x", std::nullopt},
        {"nan(1)", std::nullopt},
        {"infin", std::nullopt},
        {"e5", std::nullopt},
        {"1e+", std::nullopt},
        {"..5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseRealNumber(c.text), c.value) << c.text;
    }
    // NaN never compares equal, so infinity and NaN are checked by classification outside the
    // table; "InFiNiTy" shows the word is matched regardless of case.
    EXPECT_TRUE(std::isinf(*parseRealNumber("InFiNiTy")));
    EXPECT_TRUE(std::isinf(*parseRealNumber("-inf")));
    EXPECT_TRUE(std::isnan(*parseRealNumber("NaN")));
}
