#include "ui/controller/ControllerSupport.h"

#include "ui/controller/PadNavigation.h"

ControllerSupport::ControllerSupport()
    : gamepads_(carryOut, [this](bool attached) {
          ring_.setShown(attached);
          if (attached) {
              focusSomewhereInTheActiveWindow();
          }
      }) {}
