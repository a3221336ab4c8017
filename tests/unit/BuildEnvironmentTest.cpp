/*
 * Checks that withUntranslatedMessages drops each entry named exactly LANGUAGE, keeps every other
 * inherited entry in its order, and appends LANGUAGE=C last, even when nothing was inherited.
 */
#include "pipeline/BuildEnvironment.h"

#include <gtest/gtest.h>

using Entries = std::vector<std::string>;

TEST(BuildEnvironment, AHeadlessBuildIsAskedForUntranslatedMessagesAndKeepsTheRest) {
    const struct {
        Entries inherited;
        Entries expected;
    } cases[] = {
        {{}, {"LANGUAGE=C"}},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=de:fr", "PATH=/usr/bin"},
         {"LANG=de_DE.UTF-8", "PATH=/usr/bin", "LANGUAGE=C"}},
        // Only the variable itself: an empty one goes too, others that start alike stay.
        {{"LANGUAGE=", "LANGUAGES=x", "MY_LANGUAGE=y", "LC_ALL=fr_FR.UTF-8"},
         {"LANGUAGES=x", "MY_LANGUAGE=y", "LC_ALL=fr_FR.UTF-8", "LANGUAGE=C"}},
    };
    for (const auto& c : cases) {
        // In the second case, LANGUAGE=de:fr goes while LANG and PATH keep their places.
        EXPECT_EQ(withUntranslatedMessages(c.inherited), c.expected);
    }
}
