#pragma once

#include "ui/controller/Gamepads.h"
#include "ui/widgets/FocusRing.h"

// What lets a game controller drive the application's windows from the couch: the controllers'
// actions are carried out in the active window (`carryOut`), and while one is attached the focus
// shows as a ring, a control having it from the moment the controller comes, and each disabled
// control shows why it cannot be used (ReasonNote). Without a controller (or without SDL) the
// windows are as they would be without it. Main thread only; needs the QApplication.
class ControllerSupport {
  public:
    ControllerSupport();
    ~ControllerSupport();
    ControllerSupport(const ControllerSupport&) = delete;
    ControllerSupport& operator=(const ControllerSupport&) = delete;

    bool attached() const { return gamepads_.attached(); }
    const FocusRing& focusRing() const { return ring_; }

  private:
    FocusRing ring_;
    Gamepads gamepads_;
};
