/*
 * Checks the two pieces that turn raw controller state into focus steps: HeldDirection, which
 * takes the held direction and a time on each poll and says whether to step now, and
 * StickDirection, which turns stick axes into a held direction. Each test walks a table in order
 * against one object, so every row depends on the rows before it.
 */
#include "ui/controller/PadInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace {

const auto next = std::optional(PadAction::next);
const auto previous = std::optional(PadAction::previous);
const std::optional<PadAction> none;

} // namespace

TEST(HeldDirection, StepsAtOnceThenRepeatsAfterTheDelayWhileHeld) {
    using Clock = HeldDirection::Clock;
    const auto delay = HeldDirection::repeatDelay;
    const auto interval = HeldDirection::repeatInterval;
    const struct {
        std::chrono::milliseconds at;
        std::optional<PadAction> held;
        std::optional<PadAction> step;
    } timeline[] = {
        {0ms, none, none},
        {10ms, next, next},
        {20ms, next, none},
        {10ms + delay - 1ms, next, none},
        {10ms + delay, next, next},
        {10ms + delay + interval - 1ms, next, none},
        {10ms + delay + interval, next, next},
        // A poll that comes late takes one step, not all it missed.
        {10ms + delay + 5 * interval, next, next},
        {10ms + delay + 5 * interval + 1ms, next, none},
        // Turning round steps at once, and starts the delay afresh.
        {2000ms, previous, previous},
        {2000ms + interval, previous, none},
        {2000ms + delay, previous, previous},
        {2500ms, none, none},
        {2501ms, next, next},
        {2502ms, none, none},
        {2503ms, next, next},
    };
    HeldDirection held;
    // The clock's zero time point, so each row's time is just its offset.
    const Clock::time_point start{};
    for (const auto& moment : timeline) {
        EXPECT_EQ(held.update(moment.held, start + moment.at), moment.step) << moment.at.count();
    }
}

TEST(StickDirection, CountsBeyondTheDeadZoneAndLetsGoWellInsideIt) {
    // A push must pass the first threshold to count, and letting go means falling to the second or
    // below, so values between keep whatever was held before.
    const int push = StickDirection::pushedBeyond;
    const int letGo = StickDirection::releasedWithin;
    const struct {
        int x;
        int y;
        std::optional<PadAction> held;
    } positions[] = {
        {0, 0, none},
        {0, push, none},
        {0, push + 1, next},
        {0, letGo + 1, next},
        {0, letGo, none},
        {0, letGo + 1, none},
        {0, -32768, previous},
        {0, -letGo - 1, previous},
        // Leaning over to the other side needs a full push.
        {0, letGo + 1, none},
        {32767, 0, next},
        {-20000, 0, previous},
        // A diagonal is the axis pushed further.
        {-20000, 30000, next},
        {20000, -30000, previous},
        {-30000, 20000, previous},
        {push - 1, push - 1, none},
        {0, 0, none},
    };
    StickDirection stick;
    for (const auto& position : positions) {
        EXPECT_EQ(stick.update(position.x, position.y), position.held)
            << position.x << ", " << position.y;
    }
}
