/*
 * Drives PlayRequest through lists of launcher states and checks the step it returns for each. A
 * case first calls ask, then next with each state, and calls started after every play step. That
 * keeps the order the request relies on: ask, then next, then started after a play.
 */
#include "launch/PlayRequest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Step = PlayRequest::Step;
using Now = PlayRequest::Now;

// The three flags are positional. endedCleanly equals ready field for field, so the request can
// tell a clean end from a fresh ready state only by what it remembers starting.
constexpr Now deciding{true, false, false};
constexpr Now ready{false, false, true};
constexpr Now playing{false, true, true};
constexpr Now endedCleanly{false, false, true};
constexpr Now endedBadly{false, false, false};

} // namespace

// Each case: what was asked, then what the launcher did, step by step, and what the request
// says to do at each; after a `play` step the game starts when the next state runs it.
TEST(PlayRequest, PlaysOnceTheLauncherCanTellAndEndsTheLauncherOnlyAfterACleanEnd) {
    const struct {
        const char* name;
        bool endWithTheGame;
        std::vector<Now> states;
        std::vector<Step> steps;
    } cases[] = {
        {"checked, played, ended cleanly",
         true,
         {deciding, ready, playing, endedCleanly},
         {Step::wait, Step::play, Step::wait, Step::endLauncher}},
        {"a window open before stays",
         false,
         {ready, playing, endedCleanly},
         {Step::play, Step::wait, Step::wait}},
        {"a game that quits unexpectedly leaves the window",
         true,
         {ready, playing, endedBadly},
         {Step::play, Step::wait, Step::wait}},
        {"a game that cannot start is asked once",
         true,
         {ready, endedBadly, ready},
         {Step::play, Step::wait, Step::wait}},
        {"a game that plays already is the one asked for",
         true,
         {playing, endedCleanly},
         {Step::wait, Step::wait}},
    };
    // Each case gets a fresh request; ask records whether the launcher should end together with
    // the game.
    for (const auto& c : cases) {
        PlayRequest request;
        request.ask(c.endWithTheGame);
        for (std::size_t i = 0; i < c.states.size(); ++i) {
            const Step step = request.next(c.states[i]);
            EXPECT_EQ(step, c.steps[i]) << c.name << ", step " << i;
            // The start counts as succeeded only if the following state shows the game running, so
            // a play on a case's last state is reported as failed. In the "cannot start" case, the
            // ready state after that failure gets wait, not a second play.
            if (step == Step::play) {
                request.started(i + 1 < c.states.size() && c.states[i + 1].running);
            }
        }
    }
}

// Without a prior ask, no state yields play or endLauncher.
TEST(PlayRequest, AskedForNothingItDoesNothing) {
    PlayRequest request;
    for (const Now& now : {deciding, ready, playing, endedCleanly}) {
        EXPECT_EQ(request.next(now), Step::wait);
    }
}
