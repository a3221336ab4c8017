#pragma once

#include <SDL.h>

// A game controller plugged in through SDL's virtual joystick for as long as the object lives,
// shaped like a gamepad (a button for each of SDL's controller buttons, an axis for each of its
// axes, in SDL's order), so that SDL's game controller layer maps it as it maps a real one. Its
// buttons and stick change at SDL's next poll; a change undone before that poll is never seen.
// Main thread only.
class VirtualController {
  public:
    VirtualController();
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    void setButton(SDL_GameControllerButton button, bool down);
    // The left stick's position, each axis from -32768 to 32767, down and right positive.
    void setStick(int x, int y);
    // Whether SDL has polled the buttons and stick as they were last set.
    bool polled() const;
    // Plugs the controller out before the object goes.
    void unplug();

  private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
    Uint32 buttons_ = 0;
    Sint16 stickX_ = 0;
    Sint16 stickY_ = 0;
};
