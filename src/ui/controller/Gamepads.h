#pragma once

#include "ui/controller/PadInput.h"

#include <functional>
#include <map>
#include <memory>

class QTimer;
struct SDL_ControllerAxisEvent;
struct SDL_ControllerButtonEvent;
struct SdlGamepadApi;

// The game controllers attached while the window is open, read through SDL's game controller API
// and turned into `PadAction`s: the d-pad and the left stick move (repeating while held), A
// activates, B goes back. Controllers may come and go at any time. SDL is polled by a timer on the
// main thread, often while a controller is attached and rarely otherwise, only to notice one
// being plugged in. Without the SDL library, or when SDL cannot start, nothing happens at all.
// Main thread only.
class Gamepads {
  public:
    // `act` is called with each action, from the event loop (never inside a poll);
    // `attachedChanged` whenever the first controller comes or the last one goes.
    Gamepads(std::function<void(PadAction)> act, std::function<void(bool)> attachedChanged);
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // How often SDL is polled while a controller is attached, and while none is.
    static constexpr std::chrono::milliseconds attachedPoll{16};
    static constexpr std::chrono::milliseconds idlePoll{500};

    bool attached() const { return !controllers_.empty(); }

  private:
    struct Controller;

    void poll();
    void takeButton(const SDL_ControllerButtonEvent& event, HeldDirection::Clock::time_point now);
    void takeAxis(const SDL_ControllerAxisEvent& event, HeldDirection::Clock::time_point now);
    void openNewControllers();
    void close(int instance);
    void followDirection(HeldDirection::Clock::time_point now);
    void deliver(PadAction action);

    const SdlGamepadApi* api_;
    std::function<void(PadAction)> act_;
    std::function<void(bool)> attachedChanged_;
    std::unique_ptr<QTimer> timer_;
    std::map<int, Controller> controllers_; // by SDL's instance id
    HeldDirection held_;
};
