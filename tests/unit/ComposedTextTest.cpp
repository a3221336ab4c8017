/*
 * Tests composeText and composedArguments. composeText fills numbered places such as %1 in a
 * format with its arguments. composedArguments recovers those arguments from a composed text, or
 * gives nullopt when the text does not follow the format. Places may appear in any order, and each
 * is filled once, so a place mark inside an argument is left as it is.
 */
#include "platform/ComposedText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(ComposedText, FillsEachPlaceOnceAndFindsTheArgumentsAgain) {
    const struct {
        const char* format;
        std::vector<std::string> arguments;
        std::string text;
    } cases[] = {
        {"Could not copy the sources: %1",
         {"No space left on device: /a/b"},
         "Could not copy the sources: No space left on device: /a/b"},
        {"The build was stopped", {}, "The build was stopped"},
        {"Running from %1; quit it (process %2: %3), then build again",
         {"/home/me/a; b (c)", "42", "/bin/sh /x: y"},
         "Running from /home/me/a; b (c); quit it (process 42: /bin/sh /x: y), then build again"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // An argument that holds a place's mark keeps it.
        {"In %1 at %2", {"100%2 done", "noon"}, "In 100%2 done at noon"},
        {"empty: %1.", {""}, "empty: ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        std::vector<std::string_view> views(c.arguments.begin(), c.arguments.end());
        std::string composed;
        // composeText takes a braced list, so the views are passed by count, up to three.
        switch (views.size()) {
        case 0:
            composed = composeText(c.format, {});
            break;
        case 1:
            composed = composeText(c.format, {views[0]});
            break;
        case 2:
            composed = composeText(c.format, {views[0], views[1]});
            break;
        default:
            composed = composeText(c.format, {views[0], views[1], views[2]});
        }
        EXPECT_EQ(composed, c.text);
        // Reading back has to recover arguments that themselves hold the format's separators, such
        // as "; " and ": ".
        EXPECT_EQ(composedArguments(c.format, c.text), c.arguments);
    }
}

TEST(ComposedText, TellsATextNotMadeFromTheFormat) {
    for (const char* text : {"Could not copy", "could not copy the sources: x", "The build failed",
                             "Could not copy the sources:", ""}) {
        EXPECT_EQ(composedArguments("Could not copy the sources: %1", text), std::nullopt) << text;
    }
    EXPECT_EQ(composedArguments("The build was stopped", "The build was stopped!"), std::nullopt);
    // Literal text between places must match exactly; here the format's ";" is missing.
    EXPECT_EQ(composedArguments("A %1; B %2", "A x B y"), std::nullopt);
}
