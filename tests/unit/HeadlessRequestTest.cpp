#include "core/Headless.h"

#include <gtest/gtest.h>

#include <vector>

TEST(HeadlessRequest, CountsOnlyExactArgumentsAnywhere) {
    const struct {
        std::vector<const char*> arguments;
        bool build, play;
    } cases[] = {
        {{"launcher"}, false, false},
        {{"launcher", "--build"}, true, false},
        {{"launcher", "--play", "--build"}, true, true},
        {{"launcher", "x", "--play", "--play"}, false, true},
        {{"launcher", "--Build", "--build=1", "-build", "--buil", "--play "}, false, false},
    };
    for (const auto& c : cases) {
        const HeadlessRequest request =
            headlessRequest(static_cast<int>(c.arguments.size()), c.arguments.data());
        EXPECT_EQ(request.build, c.build);
        EXPECT_EQ(request.play, c.play);
    }
}
