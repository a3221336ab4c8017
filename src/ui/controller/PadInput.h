#pragma once

#include <chrono>
#include <optional>

// What a game controller asks of the window, whichever controller and button it came from.
enum class PadAction {
    previous, // d-pad up or left, the left stick pushed up or left: the control before
    next,     // d-pad down or right, the stick down or right: the control after
    activate, // A: press the focused control
    back,     // B: close the question, or fold the build log away
};

// A direction held on the d-pad or the stick as steps: one at once, then, while it is still held
// after `repeatDelay`, one every `repeatInterval`, as a held key repeats.
class HeldDirection {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds repeatDelay{400};
    static constexpr std::chrono::milliseconds repeatInterval{120};

    // Tells what is held at `now` (nothing: released); returns the step to take now, if any.
    std::optional<PadAction> update(std::optional<PadAction> held, Clock::time_point now);

  private:
    std::optional<PadAction> held_;
    Clock::time_point nextStep_;
};

// The left stick's position as a direction. It counts only beyond the dead zone, where a stick
// at rest or worn never reaches, and, once pushed, lets go only when it is back well inside, so
// that a stick held near the edge of the zone does not flicker.
class StickDirection {
  public:
    // Positions run from -32768 to 32767 on each axis, down and right positive.
    static constexpr int pushedBeyond = 16000;
    static constexpr int releasedWithin = 10000;

    std::optional<PadAction> update(int x, int y);

  private:
    std::optional<PadAction> held_;
};
