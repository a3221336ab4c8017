/*
 * Table-driven tests pin down how joinPath and removeLastPathComponent treat separators, and each
 * failure is reported with the inputs that caused it.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <string>

// The base's trailing separators collapse to one, and an empty base yields the relative part
// alone. Blanks, quotes and non-ASCII bytes pass through untouched.
TEST(PathJoin, AppendsOneSeparatorAndKeepsTheRelativePartUnchanged) {
    const struct {
        const char* base;
        const char* relative;
        const char* joined;
    } cases[] = {
        {"/home/me", "a b/c", "/home/me/a b/c"},
        {"/home/me/", "x", "/home/me/x"},
        {"/home/me//", "x", "/home/me/x"},
        {"", "MacOS/TarnveilRemastered", "MacOS/TarnveilRemastered"},
        {"/", "x", "/x"},
        {"/Users/m\xC3\xA9 x", "\"quoted\"", "/Users/m\xC3\xA9 x/\"quoted\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinPath(c.base, c.relative), c.joined) << c.base << " + " << c.relative;
    }
}

// Trailing separators go before the last component does. The root stays the root, and a name with
// no separator has an empty parent, so "a/b//" gives "a".
TEST(PathJoin, RemovesTheLastComponent) {
    const struct {
        const char* path;
        const char* parent;
    } cases[] = {
        {"/a/Tarnveil Remastered.app/Contents", "/a/Tarnveil Remastered.app"},
        {"/Contents/", "/"},
        {"/", "/"},
        {"//", "/"},
        {"/x", "/"},
        {"name", ""},
        {"", ""},
        {"a/b//", "a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(removeLastPathComponent(c.path), c.parent) << c.path;
    }
}
