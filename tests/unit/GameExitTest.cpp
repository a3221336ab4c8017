/*
 * Checks that gameExitMessage gives nothing only for status 0 without the flag, and otherwise a
 * message naming the status number, worded the same whether or not the flag is set; english turns
 * the message into its English text.
 */
#include "launch/GameExit.h"

#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(GameExit, NamesTheStatusOfAnUncleanExit) {
    const struct {
        ExitStatus status;
        std::optional<std::string> message;
    } cases[] = {
        {{0, false}, std::nullopt},
        {{1, false}, "The game quit unexpectedly (status 1). The log has details."},
        {{255, false}, "The game quit unexpectedly (status 255). The log has details."},
        {{9, true}, "The game quit unexpectedly (status 9). The log has details."},
        {{15, true}, "The game quit unexpectedly (status 15). The log has details."},
    };
    for (const auto& c : cases) {
        const auto message = gameExitMessage(c.status);
        EXPECT_EQ(message ? std::optional(english(*message)) : std::nullopt, c.message)
            << c.status.number;
    }
}
