/*
 * Checks that elapsedText reads as a clock: minutes and two-digit seconds below an hour, hours
 * from one hour up, and negative durations shown as 0:00.
 */
#include "ui/text/ElapsedTime.h"

#include <gtest/gtest.h>

TEST(ElapsedTime, ReadsAsAClock) {
    const struct {
        long long seconds;
        const char* shown;
    } cases[] = {
        {0, "0:00"},     {7, "0:07"},       {67, "1:07"},      {600, "10:00"},
        {3599, "59:59"}, {3600, "1:00:00"}, {3723, "1:02:03"}, {-5, "0:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elapsedText(std::chrono::seconds(c.seconds)).toStdString(), c.shown) << c.seconds;
    }
}
