/*
 * Connects Gamepads to the windows: its actions go to carryOut, and a controller coming or going
 * shows or hides the focus ring and ReasonNote's reasons.
 */
#include "ui/controller/ControllerSupport.h"

#include "ui/controller/PadNavigation.h"
#include "ui/widgets/ReasonNote.h"

ControllerSupport::ControllerSupport()
    : gamepads_(carryOut, [this](bool attached) {
          ring_.setShown(attached);
          ReasonNote::setControllerAttached(attached);
          if (attached) {
              focusSomewhereInTheActiveWindow();
          }
      }) {}

ControllerSupport::~ControllerSupport() {
    ReasonNote::setControllerAttached(false);
}
