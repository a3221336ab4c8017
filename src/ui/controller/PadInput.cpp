/*
 * Turns raw controller input into steps: HeldDirection times the repeats of a held direction, and
 * StickDirection adds hysteresis to the stick.
 */
#include "ui/controller/PadInput.h"

#include <cstdlib>

std::optional<PadAction> HeldDirection::update(std::optional<PadAction> held,
                                               Clock::time_point now) {
    // A new direction, or a release, counts at once. Example: held from t=0, steps fall at 0, 400,
    // 520 and 640 ms if polled then.
    if (held != held_) {
        held_ = held;
        nextStep_ = now + repeatDelay;
        return held;
    }
    if (held && now >= nextStep_) {
        nextStep_ = now + repeatInterval;
        return held;
    }
    return std::nullopt;
}

std::optional<PadAction> StickDirection::update(int x, int y) {
    // The axis pushed further decides; a diagonal counts as the nearer of the two.
    const int along = std::abs(y) >= std::abs(x) ? y : x;
    const PadAction direction = along > 0 ? PadAction::next : PadAction::previous;
    // Example: the stick holds once past 16000. At 12000 it still holds, because the limit is now
    // 10000; at 10000 or less it lets go.
    const int limit = held_ == direction ? releasedWithin : pushedBeyond;
    held_ = std::abs(along) > limit ? std::optional(direction) : std::nullopt;
    return held_;
}
