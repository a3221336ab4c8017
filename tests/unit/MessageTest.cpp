/*
 * Checks Message, which is either a template with %N places and Message arguments or verbatim
 * text. english fills each place once with its worded argument and never rescans the inserted
 * text. A place without an argument becomes empty, and a '%' that marks no place stays as it is.
 * wordMessage lets the caller word each template, while verbatim text passes through untouched.
 * Equality compares template text, arguments and whether the text is verbatim.
 */
#include "platform/Message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Verbatim text is never scanned for places, so a "%1" inside it stays literal.
Message text(std::string verbatim) {
    return Message::verbatim(std::move(verbatim));
}

} // namespace

TEST(Message, WordsEachPlaceOnceWithItsArgumentAsItStands) {
    const struct {
        Message message;
        std::string english;
    } cases[] = {
        {Message("Could not copy the sources: %1", {text("No space left on device: /a/b")}),
         "Could not copy the sources: No space left on device: /a/b"},
        {Message("The build was stopped"), "The build was stopped"},
        {Message("Running from %1; quit it (process %2: %3), then build again",
                 {text("/home/me/a; b (c)"), text("42"), text("/bin/sh /x: y")}),
         "Running from /home/me/a; b (c); quit it (process 42: /bin/sh /x: y), then build again"},
        {Message("%2 before %1", {text("one"), text("two")}), "two before one"},
        // An argument that holds a place's mark keeps it.
        {Message("In %1 at %2", {text("100%2 done"), text("noon")}), "In 100%2 done at noon"},
        {Message("empty: %1.", {text("")}), "empty: ."},
        {Message("a place without its argument: %1 %2", {text("one")}),
         "a place without its argument: one "},
        {Message("100% sure, %1", {text("yes")}), "100% sure, yes"},
        {Message("Could not copy the sources: %1", {Message("The copy %1 overlaps", {text("/a")})}),
         "Could not copy the sources: The copy /a overlaps"},
        {text("The compiler's own %1 words"), "The compiler's own %1 words"},
    };
    for (const auto& c : cases) {
        // A nested Message argument is worded first and its result inserted whole, as the
        // copy-overlap case shows.
        EXPECT_EQ(english(c.message), c.english);
    }
}

TEST(Message, EachTemplateIsWordedByTheFrontEndArgumentsAndVerbatimTextAreNot) {
    const Message message("Could not copy the sources: %1",
                          {Message("The copy %1 overlaps", {text("The copy %1 overlaps")})});
    // Only the two templates pass through marked and get brackets. The verbatim argument, with its
    // own "%1", appears unbracketed and unfilled.
    const auto marked = [](const char* format) { return "[" + std::string(format) + "]"; };
    EXPECT_EQ(wordMessage(message, marked),
              "[Could not copy the sources: [The copy The copy %1 overlaps overlaps]]");
}

TEST(Message, EqualWhenTheSameTextHasTheSameArguments) {
    // The template comes from a runtime string here, and equality with the literal shows
    // comparison is by text, not by pointer.
    const std::string format = "Could not copy the sources: %1";
    EXPECT_EQ(Message("Could not copy the sources: %1", {text("x")}),
              Message(format.c_str(), {text("x")}));
    EXPECT_NE(Message("Could not copy the sources: %1", {text("x")}),
              Message("Could not copy the sources: %1", {text("y")}));
    EXPECT_NE(Message("x"), text("x")) << "the launcher's text is never the same as a verbatim one";
    // A default-constructed Message equals empty verbatim text, unlike a non-empty template and
    // the same verbatim text.
    EXPECT_EQ(Message(), text(""));
}
