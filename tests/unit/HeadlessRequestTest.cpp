/*
 * Checks that headlessRequest sets each of its four flags only for an argument exactly equal to
 * its option, at any position. Case changes, a value after =, a trailing space, a single dash or a
 * shortened name count as nothing, and a repeat counts once. any() must be true exactly when some
 * flag is set.
 */
#include "headless/HeadlessRequest.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HeadlessRequest, CountsOnlyExactArgumentsAnywhere) {
    const struct {
        std::vector<const char*> arguments;
        bool build, play, addToSteam, removeFromSteam;
    } cases[] = {
        {{"launcher"}, false, false, false, false},
        {{"launcher", "--build"}, true, false, false, false},
        {{"launcher", "--play", "--build"}, true, true, false, false},
        {{"launcher", "x", "--play", "--play"}, false, true, false, false},
        {{"launcher", "--Build", "--build=1", "-build", "--buil", "--play "},
         false,
         false,
         false,
         false},
        {{"launcher", "--add-to-steam"}, false, false, true, false},
        {{"launcher", "--remove-from-steam", "--build"}, true, false, false, true},
        {{"launcher", "--add-to-Steam", "--add-to-steam=1", "--remove-from-steam "},
         false,
         false,
         false,
         false},
        {{"launcher", "--from-steam"}, false, false, false, false},
    };
    for (const auto& c : cases) {
        const HeadlessRequest request =
            headlessRequest(static_cast<int>(c.arguments.size()), c.arguments.data());
        EXPECT_EQ(request.build, c.build);
        EXPECT_EQ(request.play, c.play);
        EXPECT_EQ(request.addToSteam, c.addToSteam);
        EXPECT_EQ(request.removeFromSteam, c.removeFromSteam);
        EXPECT_EQ(request.any(), c.build || c.play || c.addToSteam || c.removeFromSteam);
    }
}
