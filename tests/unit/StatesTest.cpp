/*
 * Checks that build states are equal only when both their case and their message match. It also
 * checks that states print as their case name, with failure messages shown in quotes and escaped.
 */
#include "core/States.h"
#include "pipeline/BuildMessages.h"

#include <gtest/gtest.h>

TEST(BuildStateEquality, ComparesCaseAndMessage) {
    EXPECT_EQ(BuildState::failed(Message::verbatim("x")),
              BuildState::failed(Message::verbatim("x")));
    EXPECT_NE(BuildState::failed(Message::verbatim("x")),
              BuildState::failed(Message::verbatim("y")));
    EXPECT_NE(BuildState::stopped(Message::verbatim("x")),
              BuildState::stopped(Message::verbatim("y")));
    // A failure with an empty message is still a failure, so the message alone does not decide
    // equality with a case that carries none.
    EXPECT_NE(BuildState::failed(Message::verbatim("")), BuildState::notBuilt());
    // One state of each case. The double loop compares all 36 pairs of these six, so each state
    // must equal itself and nothing else.
    const BuildState all[] = {BuildState::notBuilt(),
                              BuildState::outdated(),
                              BuildState::building(),
                              BuildState::built(),
                              BuildState::failed(Message::verbatim("x")),
                              BuildState::stopped(Message::verbatim("x"))};
    for (std::size_t i = 0; i < std::size(all); ++i) {
        for (std::size_t j = 0; j < std::size(all); ++j) {
            EXPECT_EQ(all[i] == all[j], i == j) << i << " " << j;
        }
    }
}

TEST(PrintedStates, NameTheCaseAndQuoteFailures) {
    EXPECT_EQ(gameStateText(GameState::checking), "checking");
    EXPECT_EQ(gameStateText(GameState::missing), "missing");
    EXPECT_EQ(gameStateText(GameState::unsupported), "unsupported");
    EXPECT_EQ(gameStateText(GameState::ok), "ok");
    EXPECT_EQ(buildStateText(BuildState::notBuilt()), "notBuilt");
    EXPECT_EQ(buildStateText(BuildState::outdated()), "outdated");
    EXPECT_EQ(buildStateText(BuildState::building()), "building");
    EXPECT_EQ(buildStateText(BuildState::built()), "built");
    EXPECT_EQ(buildStateText(BuildState::failed(messages::buildFailed())),
              "failed(\"The build failed (see the build log)\")");
    // An empty message still prints its pair of quotes, which tells "failed with nothing said"
    // apart from a bare case name.
    EXPECT_EQ(buildStateText(BuildState::failed(Message::verbatim(""))), "failed(\"\")");
    // Scripts read a stopped build as they read a failed one.
    EXPECT_EQ(buildStateText(BuildState::stopped(messages::buildStopped())),
              "failed(\"The build was stopped\")");
}

TEST(PrintedStates, EscapeQuotesBackslashesAndControlCharacters) {
    const struct {
        const char* message;
        const char* quoted;
    } cases[] = {
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\path", "\"C:\\\\path\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {"caf\xC3\xA9 \xE2\x80\xA6", "\"caf\xC3\xA9 \xE2\x80\xA6\""},
    };
    // Each message comes back inside double quotes. Quotes, backslashes, newline, carriage return
    // and tab become backslash escapes, and the bytes of the last case, which are outside that
    // set, pass through unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(quotedText(c.message), c.quoted) << c.message;
    }
}
