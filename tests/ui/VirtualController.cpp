/*
 * Plugs a gamepad-shaped virtual joystick into SDL for as long as the object lives and lets a test
 * drive its buttons and left stick. The constructor starts SDL's joystick subsystem, attaches the
 * virtual device, opens it and keeps both the open handle and its instance ID. Each setter pushes
 * the value to SDL and also records it in buttons_, stickX_ and stickY_, so that polled() can
 * compare what SDL last read against what was last set. unplug() may run early and again, since
 * after its first call the handle is null; the destructor calls it before quitting the subsystem.
 */
#include "VirtualController.h"

#include <stdexcept>
#include <string>

VirtualController::VirtualController() {
    // Keeps SDL from installing its own SIGINT and SIGTERM handlers in the test process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        throw std::runtime_error(std::string("SDL's joysticks: ") + SDL_GetError());
    }
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit per button. With N buttons, (1 << N) - 1 sets bits 0 to N-1; for example, N = 3
    // gives 0b111.
    description.button_mask = (1U << SDL_CONTROLLER_BUTTON_MAX) - 1;
    description.axis_mask = (1U << SDL_CONTROLLER_AXIS_MAX) - 1;
    description.name = "Virtual gamepad";
    const int device = SDL_JoystickAttachVirtualEx(&description);
    // A negative index means attaching failed; joystick_ then stays null and the check below
    // throws with SDL's error.
    joystick_ = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    if (joystick_ == nullptr) {
        throw std::runtime_error(std::string("a virtual gamepad: ") + SDL_GetError());
    }
    // Kept because it identifies the device after its index has shifted.
    instance_ = SDL_JoystickInstanceID(joystick_);
}

VirtualController::~VirtualController() {
    // Detaches the device while SDL's joystick layer is still running.
    unplug();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualController::setButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    // Mirrors the pushed state so polled() can compare against it. For example, button 3 is bit 8;
    // pressing it sets that bit and releasing it clears it.
    const Uint32 bit = 1U << button;
    buttons_ = down ? buttons_ | bit : buttons_ & ~bit;
}

void VirtualController::setStick(int x, int y) {
    stickX_ = static_cast<Sint16>(x);
    stickY_ = static_cast<Sint16>(y);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, stickX_);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, stickY_);
}

// The state SDL holds for an open joystick is the one its last poll read, whoever polled.
bool VirtualController::polled() const {
    // Any button whose read state differs from its recorded bit means SDL has not yet polled since
    // the last set.
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        const bool down = (buttons_ & (1U << button)) != 0;
        if ((SDL_JoystickGetButton(joystick_, button) != 0) != down) {
            return false;
        }
    }
    return SDL_JoystickGetAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX) == stickX_ &&
           SDL_JoystickGetAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY) == stickY_;
}

void VirtualController::unplug() {
    if (joystick_ == nullptr) {
        return;
    }
    // The handle is closed first; the device is then found by its instance ID, not by a stored
    // index.
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Device numbers shift as joysticks come and go; the instance stays.
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        // If no device carries the instance ID, nothing is detached.
        if (SDL_JoystickGetDeviceInstanceID(device) == instance_) {
            SDL_JoystickDetachVirtual(device);
            return;
        }
    }
}
