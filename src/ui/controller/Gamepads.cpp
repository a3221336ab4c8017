#include "ui/controller/Gamepads.h"

#include "ui/controller/SdlGamepadApi.h"

#include <QTimer>

struct Gamepads::Controller {
    SDL_GameController* handle = nullptr;
    bool dpad[4] = {}; // up, down, left, right
    int stickX = 0;
    int stickY = 0;
    StickDirection stick;
    std::optional<PadAction> stickHeld;

    std::optional<PadAction> direction() const {
        if (dpad[0] || dpad[2]) {
            return PadAction::previous;
        }
        if (dpad[1] || dpad[3]) {
            return PadAction::next;
        }
        return stickHeld;
    }
};

namespace {

// The d-pad's buttons in the order `Controller::dpad` keeps them; -1 for any other button.
int dpadIndex(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return 0;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return 1;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return 2;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return 3;
    default:
        return -1;
    }
}

} // namespace

Gamepads::Gamepads(std::function<void(PadAction)> act, std::function<void(bool)> attachedChanged)
    : api_(sdlGamepadApi()), act_(std::move(act)), attachedChanged_(std::move(attachedChanged)) {
    if (api_ == nullptr) {
        return;
    }
    // SDL would otherwise catch the termination signals the launcher handles itself.
    api_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (api_->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        api_ = nullptr;
        return;
    }
    timer_ = std::make_unique<QTimer>();
    timer_->setInterval(idlePoll);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { poll(); });
    timer_->start();
    // Controllers attached before the window opened are found at the first poll.
    QTimer::singleShot(0, timer_.get(), [this] { poll(); });
}

Gamepads::~Gamepads() {
    if (api_ == nullptr) {
        return;
    }
    timer_.reset();
    for (const auto& [instance, controller] : controllers_) {
        api_->closeController(controller.handle);
    }
    api_->quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::poll() {
    SDL_Event event;
    while (api_->pollEvent(&event) != 0) {
        const auto now = HeldDirection::Clock::now();
        switch (event.type) {
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            followDirection(now);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            takeButton(event.cbutton, now);
            break;
        case SDL_CONTROLLERAXISMOTION:
            takeAxis(event.caxis, now);
            break;
        default:
            break;
        }
    }
    openNewControllers();
    followDirection(HeldDirection::Clock::now());
}

void Gamepads::takeButton(const SDL_ControllerButtonEvent& event,
                          HeldDirection::Clock::time_point now) {
    const auto found = controllers_.find(event.which);
    if (found == controllers_.end()) {
        return;
    }
    const bool down = event.state == SDL_PRESSED;
    if (const int index = dpadIndex(event.button); index >= 0) {
        found->second.dpad[index] = down;
        followDirection(now);
    } else if (down && event.button == SDL_CONTROLLER_BUTTON_A) {
        deliver(PadAction::activate);
    } else if (down && event.button == SDL_CONTROLLER_BUTTON_B) {
        deliver(PadAction::back);
    }
}

void Gamepads::takeAxis(const SDL_ControllerAxisEvent& event,
                        HeldDirection::Clock::time_point now) {
    const auto found = controllers_.find(event.which);
    if (found == controllers_.end()) {
        return;
    }
    Controller& controller = found->second;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        controller.stickX = event.value;
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        controller.stickY = event.value;
    } else {
        return;
    }
    controller.stickHeld = controller.stick.update(controller.stickX, controller.stickY);
    followDirection(now);
}

// Looks for controllers at every poll rather than trusting the events that announce them: an
// added device is named by its number among the joysticks, which shifts when one before it goes
// before the event is read, and SDL 2.26 drops the announcement of a joystick opened before it.
void Gamepads::openNewControllers() {
    const bool none = controllers_.empty();
    for (int device = 0; device < api_->countJoysticks(); ++device) {
        const int instance = api_->instanceOfDevice(device);
        if (instance < 0 || controllers_.contains(instance) || !api_->isController(device)) {
            continue;
        }
        if (SDL_GameController* handle = api_->openController(device)) {
            controllers_[instance].handle = handle;
        }
    }
    if (none && !controllers_.empty()) {
        timer_->setInterval(attachedPoll);
        attachedChanged_(true);
    }
}

void Gamepads::close(int instance) {
    const auto found = controllers_.find(instance);
    if (found == controllers_.end()) {
        return;
    }
    api_->closeController(found->second.handle);
    controllers_.erase(found);
    if (controllers_.empty()) {
        timer_->setInterval(idlePoll);
        attachedChanged_(false);
    }
}

// The direction held on any controller, the first one's where several hold one, as steps.
void Gamepads::followDirection(HeldDirection::Clock::time_point now) {
    std::optional<PadAction> held;
    for (const auto& [instance, controller] : controllers_) {
        if ((held = controller.direction())) {
            break;
        }
    }
    if (const auto step = held_.update(held, now)) {
        deliver(*step);
    }
}

// Acting may open a dialog that runs an event loop of its own, in which the timer polls again:
// the action waits until this poll is over.
void Gamepads::deliver(PadAction action) {
    QTimer::singleShot(0, timer_.get(), [this, action] { act_(action); });
}
